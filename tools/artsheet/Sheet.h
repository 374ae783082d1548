#pragma once

#include <QColor>
#include <QImage>

#include "artsheet/Cells.h"

namespace artsheet {

struct SheetOptions {
    rt::Rect view;
    double scale = 0;  ///< 0: as large as fits a screenful.
    int columns = 0;
    QColor background;
};

QImage drawSheet(const std::vector<Cell>& cells, SheetOptions options);

}  // namespace artsheet
