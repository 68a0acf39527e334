// The least that a Qt program can do. The benchmark measures the game's start against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication application(argc, argv);
  QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  window.setPalette(QColor(Qt::red));
  window.setGeometry(342, 312, 596, 400);
  window.show();
  return QApplication::exec();
}
