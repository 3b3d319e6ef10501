#pragma once
// The program's windows name Windows fonts; this machine maps them to fonts it
// has, and the Chinese of every window to the CJK fonts the program installs.

#include <QFont>
#include <QString>
#include <QStringList>

namespace pw::gui {

// The fixed-width CJK families that may stand in for 宋体, best first: the
// instruction texts line their columns up with blanks, counting a Chinese
// character as two letters, as 宋体 draws them.
QStringList fixedWidthCjkFamilies();

// The family 宋体 stands for here: of those installed, the first that draws a
// Chinese character exactly two letters wide, else the first whose letters
// at least are equally wide, else the proportional CJK font the program
// installs.
QString songStandIn();

// A font of a family the windows name: for a Windows family, the fonts this
// machine draws it with; any other family as it is.
QFont programFont(const QString& family, int pointSize);

// Maps the Windows families to this machine's fonts and has every window
// draw its text unhinted. Call once, after the QApplication exists and before
// any window is created. 宋体 is left to installSongSubstitution().
void installProgramFonts();

// Maps 宋体 to songStandIn(); call before a window first uses 宋体 (again is free).
void installSongSubstitution();

}  // namespace pw::gui
