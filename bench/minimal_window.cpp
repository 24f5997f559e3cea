// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's start-up is measured against: a Qt Widgets program with one window that
// holds one label, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Sveiki!"), &window));
    window.show();
    return QApplication::exec();
}
