#ifndef PAVOLEN_WIDGETS_PLATFORMFONT_H
#define PAVOLEN_WIDGETS_PLATFORMFONT_H

#include <QFont>

// The forms give every text a fixed place sized for an 11-pixel interface
// font of narrow Latin glyphs; Linux's usual default (DejaVu Sans, 9 pt) is
// far wider and cuts texts off. The client uses the first installed family
// of a short list of such fonts (with Chinese glyphs where possible), at 11
// pixels; without any of them, the default family in its condensed form.
QFont platformFont();
// Makes platformFont() the application's font.
void applyPlatformFont();

#endif
