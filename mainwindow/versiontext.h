#ifndef PAVOLEN_MAINWINDOW_VERSIONTEXT_H
#define PAVOLEN_MAINWINDOW_VERSIONTEXT_H

// The program's version text; its last seven characters are the version
// number the about box shows.
constexpr char kProgramVersionText[] = "x64_1.0.7.2";

#endif
