#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

// The yardstick of bench/startzeit.sh: a bare 800 x 600 Qt window that says
// when it is first painted and ends, as the program does with KH_STARTZEIT.
class Leer : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_gemeldet)
            return;
        m_gemeldet = true;
        QTimer::singleShot(0, qApp, [] {
            std::printf("KH_STARTZEIT Leerfenster gezeichnet\n");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool m_gemeldet = false;
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Leer fenster;
    fenster.resize(800, 600);
    fenster.show();
    return app.exec();
}
