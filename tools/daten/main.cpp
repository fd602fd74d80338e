#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: kladdenhafen-daten ORDNER\n");
        return 2;
    }
    return 0;
}
