#pragma once

// The program's icon and the tool bar's button faces, drawn in code so that
// they need no image format plugin and scale to any size.

#include <QIcon>

namespace viewer {

enum class IconFace { Application, New, Report, Open, Close, Save, Copy, Print, About };

QIcon commandIcon(IconFace face);

} // namespace viewer
