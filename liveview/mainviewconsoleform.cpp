#include "mainviewconsoleform.h"

#include "mainview.h"
#include "mainviewvideowidget.h"

MainViewConsoleForm::MainViewConsoleForm(MainView *page)
    : QWidget(page)
    , m_page(page)
{
    setObjectName(QStringLiteral("MainViewConsoleForm"));
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Window, QColor(236, 236, 236));
    setPalette(pal);
    setAutoFillBackground(true);
}

MainViewConsoleForm::~MainViewConsoleForm() = default;

void MainViewConsoleForm::relayout()
{
}

void MainViewConsoleForm::on_m_btnStop_clicked()
{
    patrolOn = true;
    on_m_btnPatrol_clicked();
    if (MainviewVideoWidget *grid = m_page->videoWidget())
        grid->stopPreview(QString());
}

// The devices to patrol come from the device tree, which lists none yet.
void MainViewConsoleForm::on_m_btnPatrol_clicked()
{
    MainviewVideoWidget *grid = m_page->videoWidget();
    patrolOn = !patrolOn;
    if (!grid)
        return;
    if (patrolOn) {
        QVector<DRV_DEV_INFO *> devices;
        grid->startPatrol(devices);
    } else {
        grid->stopPatrol();
    }
}

void MainViewConsoleForm::on_m_btnDisplayMode_clicked()
{
    pavedDisplay = !pavedDisplay;
    if (MainviewVideoWidget *grid = m_page->videoWidget())
        grid->setDisplayMode(pavedDisplay);
}
