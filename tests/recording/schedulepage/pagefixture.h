// A shown record schedule page and the clicks an operator makes on it.
#pragma once

#include "schedulefixture.h"
#include "timerangectrl.h"

#include <QAbstractItemModel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeView>

namespace schedtest {

// Drives a real, visible RecordSchedule page the way an operator would and reads back what it
// shows. Widgets are found by object name, strategies by their text under the first root item of
// the tree, and clicks are sent as mouse events. The constructor sizes, shows and lays out the
// page first, because clicks need widgets with real positions. The page is built at once, so
// whatever it depends on has to be set up before.
class Page
{
public:
    Page()
        : page(std::make_unique<RecordSchedule>())
    {
        page->resize(1280, 800);
        page->show();
        page->adjustLayout();
    }

    template <typename T>
    T *child(const char *name) const
    {
        // The name and type must both match a child of the page, since findChild returns null
        // otherwise and the helpers below use the result directly.
        return page->findChild<T *>(QLatin1String(name));
    }

    void click(const char *button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    QTableWidget *table() const { return child<QTableWidget>("m_tableDevice"); }
    QTreeView *tree() const { return child<QTreeView>("m_treeRecordSchedule"); }
    QString onText() const { return child<QPushButton>("m_btnOn")->text(); }
    bool checked(const char *radio) const { return child<QRadioButton>(radio)->isChecked(); }

    QModelIndex strategyIndex(const QString &name) const
    {
        QAbstractItemModel *model = tree()->model();
        const QModelIndex root = model->index(0, 0);
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex index = model->index(row, 0, root);
            if (index.data().toString() == name)
                return index;
        }
        // An invalid index means no strategy has that name, and select turns it into false.
        return {};
    }

    QStringList strategies() const
    {
        QStringList out;
        QAbstractItemModel *model = tree()->model();
        for (int row = 0; row < model->rowCount(model->index(0, 0)); ++row)
            out << model->index(row, 0, model->index(0, 0)).data().toString();
        return out;
    }

    // A click on the strategy's tree item.
    bool select(const QString &name) const
    {
        const QModelIndex index = strategyIndex(name);
        if (!index.isValid())
            return false;
        // visualRect is in viewport coordinates, so the click goes to the viewport, not to the
        // tree.
        const QRect rect = tree()->visualRect(index);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
        // Success is judged by the page's own state, not by the click having been sent.
        return page->shownSchemeName() == name;
    }

    std::unique_ptr<RecordSchedule> page;
};

} // namespace schedtest
