#ifndef PAVOLEN_REMOTECONFIG_MEDIAPAGES_H
#define PAVOLEN_REMOTECONFIG_MEDIAPAGES_H

#include "md_filllight_widget.h"
#include "md_privacyhide_widget.h"
#include "md_simplepages.h"
#include "md_timetitle_widget.h"
#include "md_videocollect_widget.h"
#include "md_videocode_widget.h"
#include "unbuiltpage.h"

// The media pages and the audio-board page of the configuration dialog, in
// the form the dialog drives them until they are built.

class HW_Audio_Board_Input_Widget : public UnbuiltPage
{
    Q_OBJECT
public:
    explicit HW_Audio_Board_Input_Widget(QWidget *parent);
public slots:
    void onRefreshUI() { countRefresh(); }
};

#endif
