#pragma once

#include <string>

namespace bench {

/// Processor time of all threads, which other programs on the machine hardly disturb.
double processMs();
/// By the wall clock.
double wallMs();
/// The memory that the process holds now.
double residentMb();

/// Prints a line of the table. `measured` and `target` are as they are to be read.
void printFigure(const std::string& figure, const std::string& measured, const std::string& target,
                 bool isMet);
std::string fixed(double number, int decimals = 1);

}  // namespace bench
