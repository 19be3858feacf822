#ifndef PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPAGEKIT_H
#define PAVOLEN_REMOTECONFIG_MEDIA_MEDIAPAGEKIT_H

// Small pieces every media page builds with.

#include <QString>

class PushButton;
class QComboBox;
class QWidget;

namespace mediapage {

// The OpenGL previews are repainted this often while they play.
constexpr int kPreviewRepaintMs = 40;

// A skinned button "mw_button" of the main window's skin, 75 x 23.
PushButton *skinButton(const QString &text, QWidget *parent);
// An information box with a single OK button.
void message(QWidget *parent, const QString &title, const QString &text);
// Selects the item with exactly that text; false (selection unchanged)
// when there is none.
bool selectText(QComboBox *box, const QString &text);

} // namespace mediapage

#endif
