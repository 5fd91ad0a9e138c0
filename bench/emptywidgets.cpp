// An empty Qt Widgets program: shows one window, says "painted" once it is drawn and quits.
// With "--memory" it also reports its peak memory. With "--label" the window shows one word,
// which shows what drawing the first text costs a start (the fonts' set-up). With "--text" it
// shows a table of text in the program's design font, a floor for memory that pays what any
// window with text pays: the fonts, their glyphs and an item view.
#include "firstpaint.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A list filling the window, in the face and size the program's windows use.
void showTextTable(QWidget *window)
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica"),
                      font.family()});
    font.setPixelSize(12);
    QApplication::setFont(font);
    auto *table = new QTableWidget(20, 5, window);
    table->setHorizontalHeaderLabels({QStringLiteral("Date"), QStringLiteral("In"), QStringLiteral("Out"),
                                      QStringLiteral("Break"), QStringLiteral("Hours")});
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString day = QStringLiteral("Mon %1.12.2014").arg(row % 28 + 1, 2, 10, QLatin1Char('0'));
        const QStringList cells{day, QStringLiteral("08:%1").arg(row % 60, 2, 10, QLatin1Char('0')),
                                QStringLiteral("16:30"), QStringLiteral("0:30"), QStringLiteral("8.00")};
        for (int column = 0; column < cells.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Total hours: 320.00  Days: 40"), window));
    layout->addWidget(table);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool memory = app.arguments().contains(QStringLiteral("--memory"));

    QWidget window;
    window.resize(440, 380);
    if (app.arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Welcome"), &window);
    if (app.arguments().contains(QStringLiteral("--text")))
        showTextTable(&window);
    new bench::FirstPaint(&window, [memory] {
        bench::report("painted");
        if (memory)
            bench::reportMemory();
        QCoreApplication::quit();
    });
    window.show();
    return app.exec();
}
