// Drawing surfaces: the backing image of a window surface or a picture field, and its expose, resize
// and mouse events.

#include <QMouseEvent>
#include <QPainter>

#include "kit/kit_state.h"

namespace borvane::kit {
namespace detail {

Surface::Surface(int wid, int d, int f, QWidget* parent) : QWidget(parent), window_id(wid), dialog(d), field(f) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

void Surface::ensure_image(QSize size) {
  // At least one pixel; at most 8192 a side, so that a wild size from a resource or a caller cannot ask for
  // gigabytes of backing image (no screen shows more).
  size = size.expandedTo(QSize(1, 1)).boundedTo(QSize(8192, 8192));
  if (image.size() == size) return;
  QImage next(size, QImage::Format_RGB32);
  next.fill(Qt::white);
  if (!image.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image);  // the old content stays top-left
  }
  image = std::move(next);
}

void Surface::paintEvent(QPaintEvent*) {
  ensure_image(size());
  QPainter p(this);
  p.drawImage(0, 0, image);
}

void Surface::resizeEvent(QResizeEvent*) {
  const bool had = !image.isNull();
  ensure_image(size());
  if (had && isVisible()) push_event(kResize, dialog ? dialog : window_id, 0, 0, field);
}

void Surface::showEvent(QShowEvent*) {
  ensure_image(size());
  if (!drawn && !expose_sent) {
    expose_sent = true;
    push_event(kExpose, dialog ? dialog : window_id, 0, 0, field);
  }
}

namespace {
void mouse_event(Surface* s, QMouseEvent* e, int type) {
  if (s->dialog) return;  // picture fields take no clicks
  float x = static_cast<float>(e->position().x());
  float y = static_cast<float>(e->position().y());
  if (s->mapping) internal::map_to_plot(*s->mapping, s->image.width(), s->image.height(), e->position().x(),
                                        e->position().y(), x, y);
  push_event(type, s->window_id, 0, 0, 0, x, y);
}
}  // namespace

void Surface::mousePressEvent(QMouseEvent* e) { mouse_event(this, e, kMouseButton); }
void Surface::mouseDoubleClickEvent(QMouseEvent* e) { mouse_event(this, e, kDoubleClick); }

}  // namespace detail
}  // namespace borvane::kit
