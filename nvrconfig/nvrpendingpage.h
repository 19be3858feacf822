#ifndef PAVOLEN_NVRCONFIG_NVRPENDINGPAGE_H
#define PAVOLEN_NVRCONFIG_NVRPENDINGPAGE_H

#include "nvrconfigpage.h"

class QLabel;

// Holds the place of a page that this build does not have yet: it says so
// and sends nothing.
class NvrPendingPage : public NvrConfigPage
{
    Q_OBJECT
public:
    NvrPendingPage(int pageId, CNVRConfig *window, const QString &title);
    void layoutUi() override;

private:
    QLabel *m_lblTextInfo = nullptr;
};

#endif
