// The baseline of the start-up comparison: a plain Qt window with the same controls as the main
// window of passgen, in the same places and with the same texts, built from Qt's stock widgets
// only: push buttons for the owner-drawn ones, framed boxes for the two shapes, the default font
// everywhere, no pictures, no icon, no files read.

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace {

// The main window's rectangles are in twips: 1440 to the logical inch.
QRect Pixels(const QWidget& w, int left, int top, int width, int height)
{
    const double dx = w.logicalDpiX() / 1440.0;
    const double dy = w.logicalDpiY() / 1440.0;
    return QRect(static_cast<int>(std::nearbyint(left * dx)),
        static_cast<int>(std::nearbyint(top * dy)), static_cast<int>(std::nearbyint(width * dx)),
        static_cast<int>(std::nearbyint(height * dy)));
}

QPushButton* Button(QWidget& parent, const QString& caption, QRect r)
{
    auto* button = new QPushButton(caption, &parent);
    button->setGeometry(r);
    return button;
}

QFrame* Shape(QWidget& parent, QRect r)
{
    auto* shape = new QFrame(&parent);
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(r);
    return shape;
}

QLabel* Label(QWidget& parent, const QString& text, QPoint at)
{
    auto* label = new QLabel(text, &parent);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Генератор"));
    window.setFixedSize(Pixels(window, 0, 0, 7830, 6345).size());
    auto at = [&](int left, int top, int width, int height) {
        return Pixels(window, left, top, width, height);
    };

    Button(window, QStringLiteral("Установки"), at(15, 0, 1050, 825));
    Button(window, QStringLiteral("Выход"), at(6765, 0, 1050, 825));
    Shape(window, at(1290, 225, 5295, 330));
    Shape(window, at(1290, 285, 345, 240));
    Label(window, QStringLiteral("i"), at(1380, 300, 0, 0).topLeft());
    Label(window, QStringLiteral("Генерировать паролей: 1   Длина пароля: 6"),
        at(1620, 285, 0, 0).topLeft());

    auto* list = new QListWidget(&window);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setGeometry(at(15, 825, 7815, 3630));

    Button(window, QStringLiteral("Копировать"), at(4875, 4545, 1470, 405));
    Button(window, QStringLiteral("Удалить"), at(6345, 4545, 1470, 405));

    auto* frame = new QGroupBox(&window);
    frame->setGeometry(at(15, 4995, 7815, 1290));
    Button(*frame, QStringLiteral("Генерировать"), at(1155, 240, 5520, 390));
    auto* pass = new QLineEdit(frame);
    pass->setReadOnly(true);
    pass->setAlignment(Qt::AlignCenter);
    pass->setGeometry(at(120, 780, 6105, 330));
    Button(*frame, QStringLiteral("Добавить"), at(6360, 735, 1305, 390));

    if (const QScreen* screen = window.screen())
        window.setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
    window.show();
    return app.exec();
}
