// Build tool: writes an XPM picture as PNG, for the icon theme, which prefers PNG.
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: IconPng IN.xpm OUT.png\n");
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "IconPng: cannot convert %s\n", argv[1]);
        return 1;
    }
    return 0;
}
