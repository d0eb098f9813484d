#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelmora"));
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Zelmora"));
    w.resize(674, 445);
    w.show();
    return app.exec();
}
