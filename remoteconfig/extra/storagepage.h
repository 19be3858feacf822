#ifndef PAVOLEN_REMOTECONFIG_EXTRA_STORAGEPAGE_H
#define PAVOLEN_REMOTECONFIG_EXTRA_STORAGEPAGE_H

#include "formpage.h"

// The pages of a camera's record configuration ask for answers 700 and
// 800 and save by writing their element into the store and sending the
// whole record configuration document.
class StoragePage : public FormPage
{
    Q_OBJECT
public:
    void getRemoteConfigCmd(int64_t loginHandle) override;

    // The result box of a record configuration save, in the page's words.
    static void showResult(RemoteCfg_Widget *page, int64_t result);

protected:
    explicit StoragePage(QWidget *parent);

    // Whether the store holds this device's record configuration; refuses
    // the save with a notice when it does not, so a save never sends
    // another device's or empty values.
    bool recordConfigRead();
    void save();
};

#endif
