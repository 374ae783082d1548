/*
 * Holds what the commands of a case share: one playthrough, driven by the hand, the conditions and
 * the monkey alike, and an optional camera. Text commands enter through execute, which passes
 * their remaining words to a private handler.
 */
#pragma once

#include <optional>
#include <string>

#include "playtest/Camera.h"
#include "playtest/Conditions.h"
#include "playtest/Monkey.h"

namespace playtest {

/// Carries out the commands of one case, of which the first must be `case`.
class Interpreter {
public:
    /// `camera` may be null.
    Interpreter(Playthrough& playthrough, Camera* camera, std::uint64_t seed, std::ostream& out)
        : playthrough_(playthrough), camera_(camera), monkey_(playthrough, seed), out_(out) {}

    /// Throws when the command fails.
    void execute(const std::string& command);

private:
    // Runs the wait at once, with the camera's interval set to 0 meanwhile; without a camera it
    // just waits.
    void offCamera(const std::function<void()>& wait);
    void waitForTitle();

    void startCase(Words& words);
    void stage(Words& words);
    void tap(Words& words);
    void click(Words& words);
    void drop(Words& words);
    void drag(Words& words);
    void press(Words& words);
    void link(Words& words);
    void retry(Words&) { hand_.retry(); }
    void settle(Words&) { hand_.settle(); }
    void tick(Words& words) { playthrough_.tick(words.count("a number of ticks")); }
    void until(Words& words) { conditions_.until(words); }
    void expect(Words& words) { conditions_.expect(words); }
    void suspend(Words& words);
    void restart(Words& words);
    void kill(Words& words);
    void monkey(Words& words) { monkey_.play(words.count("a number of ticks")); }
    void seed(Words& words);
    void shot(Words& words);
    void tree(Words& words);
    void film(Words& words);
    // The monkey lives as long as the interpreter, so this prints the counts of all "monkey"
    // commands so far.
    void sightings(Words&) { monkey_.lookout().print(out_); }

    Playthrough& playthrough_;
    // Not owned, and null when nothing is filmed, so each use checks it first.
    Camera* camera_;
    // Members are initialised in the order they are declared, so playthrough_ must stay above
    // those built from it.
    Hand hand_{playthrough_};
    Conditions conditions_{playthrough_};
    Monkey monkey_;
    std::ostream& out_;
};

}  // namespace playtest
