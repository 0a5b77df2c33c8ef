#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "engine/fp_mode.h"

int main(int argc, char** argv) {
  borvane::engine::set_flush_to_zero();
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Analysis for Rock Socket under Axial Loading");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.resize(screen.width() * 8 / 10, screen.height() * 8 / 10);
  window.show();
  return app.exec();
}
