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

void MainViewConsoleForm::on_m_btnPatrol_clicked()
{
    patrolOn = !patrolOn;
}

void MainViewConsoleForm::on_m_btnDisplayMode_clicked()
{
    pavedDisplay = !pavedDisplay;
    if (MainviewVideoWidget *grid = m_page->videoWidget())
        grid->setDisplayMode(pavedDisplay);
}
