#ifndef PAVOLEN_REMOTECONFIG_ALARM_SMARTPAGEFRAME_H
#define PAVOLEN_REMOTECONFIG_ALARM_SMARTPAGEFRAME_H

#include "remotecfg_widget.h"

#include <QPoint>
#include <QStringList>

class AL_ItemWidgetFactory;
class PushButton;
class QGroupBox;
class QHBoxLayout;
class QVBoxLayout;

// What the smart-analysis pages share: their own capability copy and model
// type, the group box with one rule item and the Save and Default buttons
// built on the first answer, the live preview on the sub stream repainted
// every 40 ms under OpenGL, and the readers of the stored point and period
// texts. Shapes lie on the device's 1600 x 900 plane; (0,0) is no point.
class SmartPageFrame : public RemoteCfg_Widget
{
    Q_OBJECT
public:
    struct Shape
    {
        int kind;                // item kind
        const char *groupTitle;  // translated in the page's context
        bool preview;
        bool defaultButton;
        int pointCount;          // stored points: 2 rectangle corners, 4 area corners, 0 none
    };
    SmartPageFrame(QWidget *parent, const Shape &shape);
    ~SmartPageFrame() override;

    int setDeviceInfo(DeviceCapability *capability) override;
    int devMType() const { return m_devMType; }
    AL_ItemWidgetFactory *item = nullptr;
    QPoint storedPoints[4];

    static constexpr int kPlaneWidth = 1600;
    static constexpr int kPlaneHeight = 900;
    static const char kPlaneText[];   // "1600*900"

    // "[x1,y1],[x2,y2]" into two points; fewer than four numbers: both (0,0).
    static void parseTwoPointText(const QString &text, QPoint *first, QPoint *second);
    // Up to `count` points (at most `capacity`) of "[x,y],..." into points; the rest (0,0).
    static void parsePointList(const QString &text, int count, QPoint *points, int capacity);
    // Rows 0-3 of a slot column from parallel start and end lists.
    static void fillSlotColumn(AL_ItemWidgetFactory *item, const QStringList &starts, const QStringList &ends,
                               int count, int column);
    // Rows 0-3 of a slot column from "[h:m:s-h:m:s],..."; stops at the first malformed entry.
    static void fillSlotColumnFromPeriods(AL_ItemWidgetFactory *item, const QString &periods, int count, int column);
    // Points other than (0,0) from a source plane to a target plane, in place.
    static void scalePoints(int targetWidth, int targetHeight, int sourceWidth, int sourceHeight, QPoint *points,
                            int count);
    // "h:m:s" with fields of any width rewritten as "hh:mm:ss".
    static void normalizeTimeText(QString &text);
    // Default of a schedule: the whole day in row 0, rows 1-3 empty.
    static void setWholeDay(AL_ItemWidgetFactory *item, int column);

public slots:
    void setDevMType(int type) { m_devMType = type; }
    void onRefreshUI();
    void startPreview();
    void stopPreview();
    // The page's default shape into its stored points (the redraw button).
    virtual void setDefaultShape();

protected slots:
    virtual void onSaveBtnClicked() = 0;
    virtual void onDefaultBtnClicked() = 0;

protected:
    void buildPage() override;
    virtual void refreshFromStore() = 0;
    // What the group box holds: the page's one item unless a page has more.
    virtual void buildGroupContent(QHBoxLayout *box);
    // An item of the kind with the page's record and model type, built and laid out.
    AL_ItemWidgetFactory *makeItem(int kind);
    void timerEvent(QTimerEvent *event) override;

    // A rectangle drawn on the preview (corners s, e in view pixels) on the
    // plane, smaller corner first: the whole view gives the whole plane,
    // nothing drawn gives the stored corners.
    QString planeRectangleText(QPoint s, QPoint e) const;
    // The item's control value as an int, as a page sends it.
    static int comboIndex(const QObject *combo);

    QGroupBox *groupBox = nullptr;
    PushButton *saveButton = nullptr;
    PushButton *defaultButton = nullptr;
    QVBoxLayout *mainLayout = nullptr;

private:
    Shape m_shape;
    int m_devMType = 100;
};

// A stored text as a decimal number; empty or not a number: 0.
int storedNumber(const QString &text);

#endif
