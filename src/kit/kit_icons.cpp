// Toolbar icons. A button names a desktop theme icon where a standard one fits (freedesktop icon
// naming), Qt's own standard pixmap as the fallback when no theme provides it, and a small glyph drawn
// from resources/icons/<name>.json for the program's own commands (and where Qt has no standard pixmap).

#include <QApplication>
#include <QJsonArray>
#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStyle>

#include "kit/kit_state.h"

namespace borvane::kit::detail {

namespace {

QColor colour_of(const QJsonValue& v, const QColor& fallback) {
  const QJsonArray a = v.toArray();
  if (a.size() != 3) return fallback;
  return QColor(a[0].toInt(), a[1].toInt(), a[2].toInt());
}

QPolygonF points_of(const QJsonValue& v) {
  QPolygonF poly;
  for (const auto& p : v.toArray()) {
    const QJsonArray xy = p.toArray();
    if (xy.size() == 2) poly << QPointF(xy[0].toDouble(), xy[1].toDouble());
  }
  return poly;
}

// A glyph: a list of shapes in a 16 x 16 box (pixel centres at .5), each with an optional pen colour,
// pen width and fill colour. Unknown shapes are faults, so a typo in a resource shows in the tests.
std::optional<QPixmap> draw_glyph(const QString& name) {
  const auto res = load_resource(QStringLiteral(":/resources/icons/%1.json").arg(name));
  if (!res) return std::nullopt;
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const auto& v : (*res)["shapes"].toArray()) {
    const QJsonObject s = v.toObject();
    const QString kind = s["kind"].toString();
    QPen pen(colour_of(s["pen"], Qt::black));
    pen.setWidthF(s.contains("width") ? s["width"].toDouble() : 1.0);
    p.setPen(s.contains("pen") || !s.contains("fill") ? pen : QPen(Qt::NoPen));
    p.setBrush(s.contains("fill") ? QBrush(colour_of(s["fill"], Qt::white)) : QBrush(Qt::NoBrush));
    const QPolygonF pts = points_of(s["points"]);
    if (kind == "polyline") {
      p.drawPolyline(pts);
    } else if (kind == "polygon") {
      p.drawPolygon(pts);
    } else if (kind == "ellipse" && pts.size() == 2) {
      p.drawEllipse(QRectF(pts[0], pts[1]));
    } else if (kind == "text") {
      QFont f = p.font();
      f.setPixelSize(s["size"].toInt(9));
      f.setBold(s["bold"].toBool());
      p.setFont(f);
      p.setPen(colour_of(s["pen"], Qt::black));
      const QPointF at = pts.isEmpty() ? QPointF(0, 12) : pts[0];
      p.drawText(at, s["text"].toString());
    } else {
      internal::fault("kit: icon " + name.toStdString() + " has an unknown shape " + kind.toStdString());
    }
  }
  return pm;
}

}  // namespace

ToolbarIcon toolbar_icon(const QJsonObject& button) {
  const QString theme = button["theme"].toString();
  if (!theme.isEmpty() && !QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(theme)) {
    const QIcon icon = QIcon::fromTheme(theme);
    if (!icon.isNull()) return {icon, "theme"};
  }
  const QString standard = button["standard"].toString();
  if (!standard.isEmpty()) {
    bool ok = false;
    const int v =
        QMetaEnum::fromType<QStyle::StandardPixmap>().keyToValue(standard.toLatin1().constData(), &ok);
    if (ok) {
      const QIcon icon = QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(v));
      if (!icon.isNull()) return {icon, "standard"};
    }
  }
  const QString glyph = button["glyph"].toString();
  if (!glyph.isEmpty()) {
    if (auto pm = draw_glyph(glyph)) return {QIcon(*pm), "glyph"};
  }
  internal::fault("kit: toolbar button " + std::to_string(button["id"].toInt()) + " has no icon");
  return {QIcon(), ""};
}

}  // namespace borvane::kit::detail
