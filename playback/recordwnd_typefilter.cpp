// The remote playback window's record-type toggles: a click switches one
// record-type flag of the selected device and searches again.

#include "recordwnd.h"

#include "global.h"
#include "recordtypefilter.h"
#include "timeline.h"

#include <QPushButton>

void RecordWnd::onRecordTypeClicked(int flag, bool checked)
{
    const PlayerDevicePtr dev = Global::instance()->findDevice(m_selectedId);
    const int loginType = Global::instance()->loginType;
    // Qt has already switched the button when the click arrives, so a refused change must check it
    // again. sender() still finds the button because the handlers below call this method directly
    // within the slot.
    if (!applyRecordTypeFlag(dev, loginType, flag, checked)) {
        if (auto *button = qobject_cast<QPushButton *>(sender()))
            button->setChecked(true);
        return;
    }
    // The old records and play state go before the new search starts, and the query parameters are
    // stored ahead of either path below.
    m_timeLine->clear();
    resetPlayState(dev);
    onUpdatePlayButtons();
    storeQueryParams();
    // hasEngineerAbility reads the channel's NVR.
    if (dev->isNvrChannel() && (loginType == 0 || hasEngineerAbility(dev)))
        startDiskCheck();
    else
        startRecordSearch(m_selectedId);
}

// This handler and those below differ only in the flag number handed to applyRecordTypeFlag: 0, 1,
// 2 and 5 to 10. A new button needs a number that function knows.
void RecordWnd::onBtnOrdinaryClicked(bool checked)
{
    onRecordTypeClicked(0, checked);
}

void RecordWnd::onBtnMoveClicked(bool checked)
{
    onRecordTypeClicked(1, checked);
}

void RecordWnd::onBtnAlarmClicked(bool checked)
{
    onRecordTypeClicked(2, checked);
}

void RecordWnd::onBtnVehicleShapeClicked(bool checked)
{
    onRecordTypeClicked(5, checked);
}

void RecordWnd::onBtnHumanShapeClicked(bool checked)
{
    onRecordTypeClicked(6, checked);
}

void RecordWnd::onBtnLicensePlateClicked(bool checked)
{
    onRecordTypeClicked(7, checked);
}

void RecordWnd::onBtnHumanFaceClicked(bool checked)
{
    onRecordTypeClicked(8, checked);
}

void RecordWnd::onBtnAnimalClicked(bool checked)
{
    onRecordTypeClicked(9, checked);
}

void RecordWnd::onBtnHighParabolaClicked(bool checked)
{
    onRecordTypeClicked(10, checked);
}
