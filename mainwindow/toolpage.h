#ifndef PAVOLEN_MAINWINDOW_TOOLPAGE_H
#define PAVOLEN_MAINWINDOW_TOOLPAGE_H

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// One tab of the main window's header: a picture above a caption. A left
// click posts the page-switch event (1001, page index as data) to the
// receiver, the parent given at construction.
class ToolPage : public QWidget
{
    Q_OBJECT
public:
    // The tab's picture and caption also depend on the log-in type (0 local,
    // 1 platform); the two-argument form builds the local log-in's tab.
    ToolPage(int pageIndex, QWidget *parent);
    ToolPage(int pageIndex, int loginType, QWidget *parent);
    ~ToolPage() override;

    void relayout();
    void setSelected(bool selected);

    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index) { m_pageIndex = index; }
    void setCaption(const QString &caption);

    QString caption() const;
    QString imageName() const { return m_imageName; }
    QLabel *textLabel() const { return m_lblText; }
    QLabel *imageLabel() const { return m_lblImage; }

    // Picture file name and caption of a page for a log-in type (0 local,
    // 1 platform).
    static QString imageNameFor(int pageIndex, int loginType);
    static QString captionFor(int pageIndex, int loginType);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void build(int loginType);

    QLabel *m_lblText = nullptr;
    QLabel *m_lblImage = nullptr;
    QLabel *m_lblSpace = nullptr;
    int m_pageIndex = 0;
    QPointer<QWidget> m_receiver;
    QString m_imageName;
};

#endif
