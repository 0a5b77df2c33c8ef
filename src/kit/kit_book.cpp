// A book printed to PDF from Markdown chapters: title page, table of contents with page numbers and
// numbered pages. Used at build time to make the user manual from the text kept in the repository.

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "kit/kit.h"
#include "kit/kit_internal.h"

namespace borvane::kit {

std::string program_folder() {
  if (!QCoreApplication::instance()) return {};
  return QCoreApplication::applicationDirPath().toStdString();
}

namespace {

struct Heading {
  int level = 0;
  QString text;
  int page = 0;  // 0-based page of the body
};

constexpr double kImageDpi = 96.0;  // a picture's pixel is taken as 1/96 inch, as on a screen

// A picture's name: file-name parts joined by "/", none starting with a dot (so never "..").
const QString kPictureName = QStringLiteral(R"([A-Za-z0-9_][A-Za-z0-9_.\-]*(?:/[A-Za-z0-9_][A-Za-z0-9_.\-]*)*)");

// Turns "](picture:NAME)" into "](NAME.png)" and registers each such picture with the document once
// it is laid out; returns the names used.
QString picture_links(const QString& markdown, QStringList& names) {
  static const QRegularExpression link(QStringLiteral(R"(\]\(picture:()") + kPictureName + QStringLiteral(R"()\))"));
  QString out;
  qsizetype at = 0;
  auto it = link.globalMatch(markdown);
  while (it.hasNext()) {
    const auto m = it.next();
    out += markdown.mid(at, m.capturedStart() - at);
    out += QStringLiteral("](%1.png)").arg(m.captured(1));
    names << m.captured(1);
    at = m.capturedEnd();
  }
  out += markdown.mid(at);
  return out;
}

}  // namespace

namespace internal {

QString caption_pictures(const QString& markdown, int& figures) {
  // A picture alone on its line: "![CAPTION](picture:NAME)".
  static const QRegularExpression alone(
      QStringLiteral(R"(^!\[([^\]\n]+)\]\(picture:)") + kPictureName + QStringLiteral(R"(\)[ \t]*$)"),
      QRegularExpression::MultilineOption);
  // Characters Markdown would read as markup inside the caption's emphasis.
  static const QRegularExpression markup(QStringLiteral(R"(([\\*_`\[\]<>]))"));
  QString out;
  qsizetype at = 0;
  auto it = alone.globalMatch(markdown);
  while (it.hasNext()) {
    const auto m = it.next();
    QString caption = m.captured(1);
    caption.replace(markup, QStringLiteral(R"(\\1)"));
    out += markdown.mid(at, m.capturedEnd() - at);
    out += QStringLiteral("\n\n*Figure %1. %2*").arg(++figures).arg(caption);
    at = m.capturedEnd();
  }
  out += markdown.mid(at);
  return out;
}

}  // namespace internal

namespace {

// Loads the pictures and sizes each image at 96 pixels per inch, narrowed to the text width and to
// kMaxPictureHeight of the page, so that two charts and their captions share a page instead of each
// leaving half a page empty.
constexpr double kMaxPictureHeight = 0.46;

bool place_pictures(QTextDocument& doc, const QStringList& names, const QString& folder, QSizeF text_area,
                    double device_dpi, std::string& why) {
  for (const QString& name : names) {
    const QString file = folder + "/" + name + ".png";
    QImage img(file);
    if (img.isNull()) {
      why = "picture not found or unreadable: " + file.toStdString();
      return false;
    }
    doc.addResource(QTextDocument::ImageResource, QUrl(name + ".png"), img);
  }
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto f = b.begin(); !f.atEnd(); ++f) {
      const QTextFragment frag = f.fragment();
      if (!frag.charFormat().isImageFormat()) continue;
      QTextImageFormat fmt = frag.charFormat().toImageFormat();
      const QImage img = doc.resource(QTextDocument::ImageResource, QUrl(fmt.name())).value<QImage>();
      if (img.isNull()) continue;
      double w = img.width() * device_dpi / kImageDpi;
      double h = img.height() * device_dpi / kImageDpi;
      const double fit = std::min({1.0, text_area.width() / w, kMaxPictureHeight * text_area.height() / h});
      w *= fit;
      h *= fit;
      fmt.setWidth(w);
      fmt.setHeight(h);
      QTextCursor c(&doc);
      c.setPosition(frag.position());
      c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(fmt);
    }
  }
  return true;
}

std::vector<Heading> headings_of(QTextDocument& doc, double page_height) {
  std::vector<Heading> out;
  auto* layout = doc.documentLayout();
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level < 1 || level > 2) continue;
    const double top = layout->blockBoundingRect(b).top();
    out.push_back({level, b.text(), static_cast<int>(std::floor(top / page_height))});
  }
  return out;
}

QString toc_html(const std::vector<Heading>& headings, int first_body_page) {
  QString html = QStringLiteral("<h1>Contents</h1><table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
  for (const Heading& h : headings) {
    const QString text = h.text.toHtmlEscaped();
    html += QStringLiteral("<tr><td>%1%2%3</td><td align=\"right\">%4</td></tr>")
                .arg(h.level == 1 ? "<b>" : "&nbsp;&nbsp;&nbsp;&nbsp;", text, h.level == 1 ? "</b>" : "")
                .arg(first_body_page + h.page);
  }
  return html + QStringLiteral("</table>");
}

// A paint engine that hands everything painted with it on to a painter of the real device, except text
// whose baseline lies outside `band` (device coordinates). QTextDocument, asked to paint the part of
// itself that lies in a clip, also paints the line of a paragraph just above the clip: a clip hides it,
// but a PDF keeps it as text, so that text search and copy met each line split from its paragraph by a
// page break twice. With this engine a page receives only the text of its own lines.
class TextBandEngine final : public QPaintEngine {
 public:
  TextBandEngine(QPainter& target, const QRectF& band) : QPaintEngine(AllFeatures), target_(target), band_(band) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    // The transform first: a clip set with it is given in the coordinates it maps.
    if (f & DirtyTransform) {
      transform_ = s.transform();
      target_.setTransform(transform_);
    }
    if (f & DirtyPen) target_.setPen(s.pen());
    if (f & DirtyBrush) target_.setBrush(s.brush());
    if (f & DirtyBrushOrigin) target_.setBrushOrigin(s.brushOrigin());
    if (f & DirtyFont) target_.setFont(s.font());
    if (f & DirtyBackground) target_.setBackground(s.backgroundBrush());
    if (f & DirtyBackgroundMode) target_.setBackgroundMode(s.backgroundMode());
    if (f & DirtyHints) target_.setRenderHints(s.renderHints());
    if (f & DirtyCompositionMode) target_.setCompositionMode(s.compositionMode());
    if (f & DirtyOpacity) target_.setOpacity(s.opacity());
    if (f & DirtyClipRegion) target_.setClipRegion(s.clipRegion(), s.clipOperation());
    if (f & DirtyClipPath) target_.setClipPath(s.clipPath(), s.clipOperation());
    if (f & DirtyClipEnabled) target_.setClipping(s.isClipEnabled());
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const double baseline = transform_.map(at).y();
    if (baseline > band_.top() && baseline <= band_.bottom()) target_.drawTextItem(at, item);
  }

  void drawRects(const QRect* r, int n) override { target_.drawRects(r, n); }
  void drawRects(const QRectF* r, int n) override { target_.drawRects(r, n); }
  void drawLines(const QLine* l, int n) override { target_.drawLines(l, n); }
  void drawLines(const QLineF* l, int n) override { target_.drawLines(l, n); }
  void drawEllipse(const QRect& r) override { target_.drawEllipse(r); }
  void drawEllipse(const QRectF& r) override { target_.drawEllipse(r); }
  void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
  void drawPoints(const QPoint* p, int n) override { target_.drawPoints(p, n); }
  void drawPoints(const QPointF* p, int n) override { target_.drawPoints(p, n); }
  void drawPolygon(const QPoint* p, int n, PolygonDrawMode mode) override {
    QPolygonF points;
    for (int i = 0; i < n; ++i) points << QPointF(p[i]);
    drawPolygon(points.constData(), n, mode);
  }
  void drawPolygon(const QPointF* p, int n, PolygonDrawMode mode) override {
    switch (mode) {
      case PolylineMode: target_.drawPolyline(p, n); break;
      case ConvexMode: target_.drawConvexPolygon(p, n); break;
      case WindingMode: target_.drawPolygon(p, n, Qt::WindingFill); break;
      case OddEvenMode: target_.drawPolygon(p, n, Qt::OddEvenFill); break;
    }
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override { target_.drawPixmap(r, pm, sr); }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override {
    target_.drawTiledPixmap(r, pm, s);
  }
  void drawImage(const QRectF& r, const QImage& img, const QRectF& sr, Qt::ImageConversionFlags flags) override {
    target_.drawImage(r, img, sr, flags);
  }

 private:
  QPainter& target_;
  QRectF band_;
  QTransform transform_;
};

// The device of TextBandEngine: it measures as the real device does.
class TextBandDevice final : public QPaintDevice {
 public:
  TextBandDevice(QPainter& target, const QRectF& band) : engine_(target, band), real_(*target.device()) {}
  ~TextBandDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return real_.width();
      case PdmHeight: return real_.height();
      case PdmWidthMM: return real_.widthMM();
      case PdmHeightMM: return real_.heightMM();
      case PdmNumColors: return real_.colorCount();
      case PdmDepth: return real_.depth();
      case PdmDpiX: return real_.logicalDpiX();
      case PdmDpiY: return real_.logicalDpiY();
      case PdmPhysicalDpiX: return real_.physicalDpiX();
      case PdmPhysicalDpiY: return real_.physicalDpiY();
      case PdmDevicePixelRatio: return static_cast<int>(real_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(real_.devicePixelRatio() * QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable TextBandEngine engine_;
  const QPaintDevice& real_;
};

// Paints page `page` (0-based) of a document laid out in pages of `body`: what lies in the page's part of
// the document, and only the text of the lines that belong to it.
void draw_page_of(QPainter& p, QTextDocument& doc, int page, const QSizeF& body) {
  const QRectF area(0, page * body.height(), body.width(), body.height());  // in the document
  QTransform to_device = p.transform();
  to_device.translate(0, -page * body.height());
  TextBandDevice device(p, to_device.mapRect(area));
  p.save();
  p.resetTransform();
  {
    QPainter band(&device);
    band.setTransform(to_device);
    doc.drawContents(&band, area);
  }
  p.restore();
}

void draw_page_number(QPainter& p, int number, const QRectF& paint, double footer, const QFont& font) {
  p.save();
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, paint.height() - footer, paint.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
             QString::number(number));
  p.restore();
}

}  // namespace

bool print_book_pdf(const Book& book, const std::string& path, std::string& why) {
  const std::filesystem::path target(path);
  const std::filesystem::path tmp = target.string() + ".tmp";
  bool ok = false;
  {
    QPdfWriter writer(QString::fromStdString(tmp.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QString::fromStdString(book.title));
    writer.setCreator(QStringLiteral("Borvane"));
    // The documents are laid out in the screen's logical units (their fonts are sized for it) and
    // painted scaled up to the writer's resolution.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double scale = writer.resolution() / dpi;
    const QRectF device_paint = writer.pageLayout().paintRectPixels(writer.resolution());
    const QRectF paint(0, 0, device_paint.width() / scale, device_paint.height() / scale);
    const double footer = 0.35 * dpi;  // room for the page number
    const QSizeF body(paint.width(), paint.height() - footer);

    QFont text_font(QStringLiteral("Liberation Sans"));
    text_font.setPointSizeF(10);

    // Chapters: one document, each chapter starting on a new page.
    QTextDocument doc;
    doc.setDefaultFont(text_font);
    doc.setPageSize(body);
    doc.setDocumentMargin(0);
    QStringList names;
    QString markdown;
    int figures = 0;
    for (std::size_t i = 0; i < book.chapters.size(); ++i) {
      markdown += picture_links(internal::caption_pictures(QString::fromStdString(book.chapters[i]), figures), names);
      markdown += QStringLiteral("\n\n");
    }
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    bool first = true;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      if (b.blockFormat().headingLevel() != 1) continue;
      if (!first) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        c.setBlockFormat(f);
      }
      first = false;
    }
    if (!place_pictures(doc, names, QString::fromStdString(book.picture_folder), body, dpi, why)) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
    const auto headings = headings_of(doc, body.height());
    const int body_pages = doc.pageCount();

    // Contents: its own length decides where the body starts, so lay it out twice.
    QTextDocument toc;
    toc.setDefaultFont(text_font);
    toc.setPageSize(body);
    toc.setDocumentMargin(0);
    toc.setHtml(toc_html(headings, 100000));
    const int toc_pages = toc.pageCount();
    const int first_body_page = 2 + toc_pages;  // after the title page and the contents
    toc.setHtml(toc_html(headings, first_body_page));

    QPainter p;
    if (!p.begin(&writer)) {
      why = "cannot write " + tmp.string();
      return false;
    }
    p.scale(scale, scale);
    // Title page.
    // The painter is scaled to the screen's units, so its own fonts are sized in those units too.
    auto font_of = [dpi](double points) {
      QFont f(QStringLiteral("Liberation Sans"));
      f.setPixelSize(static_cast<int>(std::lround(points * dpi / 72.0)));
      return f;
    };
    QFont title_font = font_of(28);
    title_font.setBold(true);
    p.setFont(title_font);
    p.drawText(QRectF(0, paint.height() * 0.3, paint.width(), paint.height() * 0.15),
               Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, QString::fromStdString(book.title));
    const QFont sub_font = font_of(14);
    p.setFont(sub_font);
    p.drawText(QRectF(0, paint.height() * 0.47, paint.width(), paint.height() * 0.2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, QString::fromStdString(book.subtitle));
    int number = 1;
    for (int i = 0; i < toc_pages; ++i) {
      writer.newPage();
      draw_page_of(p, toc, i, body);
      draw_page_number(p, ++number, paint, footer, font_of(10));
    }
    for (int i = 0; i < body_pages; ++i) {
      writer.newPage();
      draw_page_of(p, doc, i, body);
      draw_page_number(p, ++number, paint, footer, font_of(10));
    }
    ok = p.end();
  }
  std::error_code ec;
  if (!ok || !std::filesystem::exists(tmp, ec) || std::filesystem::file_size(tmp, ec) == 0) {
    why = "cannot write " + tmp.string();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, target, ec);
  if (ec) {
    why = "cannot rename " + tmp.string() + " to " + path + ": " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace borvane::kit
