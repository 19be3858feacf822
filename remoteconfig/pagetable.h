#ifndef PAVOLEN_REMOTECONFIG_PAGETABLE_H
#define PAVOLEN_REMOTECONFIG_PAGETABLE_H

#include "devicecapability.h"

#include <QVector>

class QWidget;
class RemoteCfg_Widget;

// The pages of the configuration dialog as data: one row per page id. A page
// is built by changing its row (its creator), nothing else.
struct PageRow
{
    using Creator = RemoteCfg_Widget *(*)(QWidget *parent, DeviceCapability *capability);
    using Gate = bool (*)(const DeviceCapability &);

    int id;
    Creator create;
    const char *title;        // translated in the dialog's context
    Gate registered;          // null: always
    bool gateCreates;         // without the gate the page is not even created
    bool takesCapability;     // the creator hands on the dialog's record
};

namespace PageTable {

// Every row, in page-id order.
const QVector<PageRow> &rows();
const PageRow *row(int id);
// The order in which the dialog creates the pages, and in which it
// registers them (which is also their order in the stack).
const QVector<int> &creationOrder();
const QVector<int> &registrationOrder();
bool isSmartAnalysisPage(int id);   // 252 to 258
// Replaces a row's creator; returns the previous one (test pages).
PageRow::Creator replaceCreator(int id, PageRow::Creator creator);

} // namespace PageTable

#endif
