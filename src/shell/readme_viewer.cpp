#include "readme_viewer.h"

#include "ui.h"

#include "toolkit/controls.h"
#include "toolkit/twips.h"

#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>

ReadmeViewer::ReadmeViewer(App& app) : AppForm(app, Kind::Dialog, QStringLiteral("Read me"), 9600, 7800, Qt::white)
{
    text = new QTextBrowser(this);
    text->setOpenLinks(false);  // the viewer shows the file and nothing else
    text->setFont(makeFont({.points = 11}));
    twips::setRect(text, {120, 120, 9360, 6720});
    text->setAccessibleName(QStringLiteral("README"));
    ComClose = makeButton(this, QStringLiteral("Close"), {8040, 7020, 1455, 615}, ui::buttonColour);
    connect(ComClose, &QPushButton::clicked, this, &QWidget::hide);
}

void ReadmeViewer::open(const QString& path)
{
    if (isVisible())
        return;  // a second failed opening while the file is up has nothing new to show
    // Pictures the file names by a relative path, as its screenshots, lie beside it.
    text->setSearchPaths({QFileInfo(path).absolutePath()});
    QFile file(path);
    // Only a plain file: a pipe or device could keep the program waiting.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly))
        text->setMarkdown(QString::fromUtf8(file.read(maxBytes)));
    else
        text->setPlainText(QStringLiteral("The file %1 could not be read.").arg(QFileInfo(path).fileName()));
    ComClose->setFocus();
    showModal();
}
