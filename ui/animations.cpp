/*
 * Widgets that draw moving or zoomable pictures, each driven by its own timer, slider or resize
 * events. The busy wheel and the marquee repaint on each timer tick: the wheel advances a step,
 * and the marquee moves its single pre-rendered pixmap left. The GIF animator keeps the bytes, a
 * buffer over them and the movie reading that buffer alive together, and repaints on every frame.
 * The picture viewer rescales its label whenever the slider, the widget or the scroll area's
 * viewport changes. UrlPicture fetches on a background worker and posts the result back to the UI
 * thread, where answers whose number is no longer the shared counter's value are dropped.
 */
#include "ui/animations.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPainter>
#include <QScrollArea>
#include <QSlider>
#include <QTextDocument>
#include <QVBoxLayout>
#include <cmath>

#include "services/services.h"

namespace zorvat {

// ---- BusyAnimation

namespace {
constexpr int kWheelSteps = 12;
// Two pixels every 30 ms moves the item about 67 pixels per second.
constexpr int kScrollStepMs = 30;
constexpr int kScrollStepPixels = 2;
}  // namespace

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent) {
  setFixedSize(28, 27);
  // With 12 steps at 80 ms each, one full turn takes 960 ms.
  timer_.setInterval(80);
  connect(&timer_, &QTimer::timeout, this, [this] {
    step_ = (step_ + 1) % kWheelSteps;
    update();
  });
}

void BusyAnimation::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(width() / 2.0, height() / 2.0);
  for (int i = 0; i < kWheelSteps; ++i) {
    // The spoke at the current step is darkest; the ones behind it fade.
    const int age = (step_ - i + kWheelSteps) % kWheelSteps;
    QColor colour(196, 30, 36);
    // Example: at step_ 3, spoke 3 has age 0 and alpha 1.0, spoke 2 has 11/12, and spoke 4 (age
    // 11) has 1/12.
    colour.setAlphaF(1.0 - age / static_cast<double>(kWheelSteps));
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    // Each spoke runs from radius 6 to 11 straight up, and the 30° rotation after it places the
    // next spoke.
    p.drawLine(QPointF(0, -6), QPointF(0, -11));
    p.rotate(360.0 / kWheelSteps);
  }
}

// The timer runs only while the widget is visible, so a hidden wheel costs no repaints.
void BusyAnimation::showEvent(QShowEvent*) { timer_.start(); }
void BusyAnimation::hideEvent(QHideEvent*) { timer_.stop(); }

// ---- GifAnimator

GifAnimator::GifAnimator(Sizing sizing, QWidget* parent) : QWidget(parent), sizing_(sizing) { FitSize(); }

GifAnimator::~GifAnimator() = default;

bool GifAnimator::LoadGif(const QByteArray& bytes) {
  Clear();
  bytes_ = bytes;
  // The buffer reads bytes_ itself, not the argument, so bytes_ must outlive tampon_, just as
  // tampon_ must outlive film_.
  tampon_ = std::make_unique<QBuffer>(&bytes_);
  tampon_->open(QIODevice::ReadOnly);
  film_ = std::make_unique<QMovie>(tampon_.get(), "gif");
  // Requiring frame 0 gives currentPixmap a real size before FitSize runs.
  if (!film_->isValid() || !film_->jumpToFrame(0)) {
    Clear();
    return false;
  }
  connect(film_.get(), &QMovie::frameChanged, this, [this] { update(); });
  film_->start();
  FitSize();
  return true;
}

void GifAnimator::Clear() {
  // Resetting the movie first, then its buffer, then the bytes tears them down in the reverse
  // order of their dependence.
  film_.reset();
  tampon_.reset();
  bytes_.clear();
  FitSize();
  update();
}

bool GifAnimator::Empty() const { return film_ == nullptr; }

QSize GifAnimator::sizeHint() const {
  const QSize picture = film_ ? film_->currentPixmap().size() : QSize();
  return sizing_ == Sizing::WidthFollowsThePicture ? QSize(picture.width(), height())
                                                   : QSize(width(), picture.height());
}

void GifAnimator::FitSize() {
  // An empty animator is fixed at 0 along its followed side, so an empty strip takes no room.
  const QSize picture = film_ ? film_->currentPixmap().size() : QSize(0, 0);
  if (sizing_ == Sizing::WidthFollowsThePicture) {
    setFixedWidth(picture.width());
  } else {
    setFixedHeight(picture.height());
  }
}

void GifAnimator::paintEvent(QPaintEvent*) {
  if (!film_) return;
  QPainter p(this);
  const QPixmap square = film_->currentPixmap();
  if (sizing_ == Sizing::WidthFollowsThePicture) {
    // The header banner is stretched to the header's height.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), square);
  } else {
    // The picture is centred across the width: in a 400-pixel strip, a 100-pixel picture is drawn
    // at x 150.
    p.drawPixmap((width() - square.width()) / 2, 0, square);
  }
}

// ---- ScrollingText

ScrollingText::ScrollingText(QWidget* parent) : QWidget(parent) {
  timer_.setInterval(kScrollStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Scroll(); });
}

ScrollingText::~ScrollingText() = default;

void ScrollingText::HtmlItem(const QString& html) {
  QTextDocument document;
  document.setDefaultFont(font());
  document.setDocumentMargin(0);
  document.setHtml(html);
  // A width of -1 turns off wrapping, so the item is a single line as wide as its text.
  document.setTextWidth(-1);
  const QSizeF extent = document.size();
  QPixmap picture(static_cast<int>(std::ceil(extent.width())), static_cast<int>(std::ceil(extent.height())));
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  QAbstractTextDocumentLayout::PaintContext context;
  // The text colour is taken once here, so later palette changes reach the item only on the next
  // HtmlItem.
  context.palette.setColor(QPalette::Text, palette().color(QPalette::WindowText));
  document.documentLayout()->draw(&p, context);
  p.end();
  item_ = picture;
  // A new item starts just past the right edge.
  position_ = width();
  update();
}

void ScrollingText::PictureItem(const QPixmap& picture) {
  item_ = picture;
  position_ = width();
  update();
}

void ScrollingText::ClearItems() {
  item_ = QPixmap();
  update();
}

void ScrollingText::Start() { timer_.start(); }
void ScrollingText::Stop() { timer_.stop(); }

void ScrollingText::Scroll() {
  if (item_.isNull()) return;
  // Example: width 300, item 100, interval 5; stepping by 2 from 300, position reaches -106, where
  // -106 + 105 < 0 sends it back to 300.
  position_ -= kScrollStepPixels;
  // When the item has left on the left, it comes back on the right.
  if (position_ + item_.width() + interval_ < 0) position_ = width();
  update();
}

void ScrollingText::paintEvent(QPaintEvent*) {
  if (item_.isNull()) return;
  QPainter p(this);
  const int y = (height() - item_.height()) / 2;
  p.drawPixmap(position_, y, item_);
}

// ---- PictureViewer

PictureViewer::PictureViewer(QWidget* parent)
    : QWidget(parent), alan_(new QScrollArea(this)), label_(new QLabel), scroller_(new QSlider(Qt::Horizontal, this)) {
  label_->setAlignment(Qt::AlignCenter);
  label_->setCursor(Qt::PointingHandCursor);
  label_->installEventFilter(this);
  // The view takes its size only once it is laid out and shown, after this widget's own resize.
  alan_->viewport()->installEventFilter(this);
  alan_->setWidget(label_);
  alan_->setAlignment(Qt::AlignCenter);
  // The label is not resized by the scroll area; Goster sets its size.
  alan_->setWidgetResizable(false);
  alan_->setFrameShape(QFrame::NoFrame);
  // Zoom ranges from 25 % to 400 % of the fitting size.
  scroller_->setRange(25, 400);
  scroller_->setValue(100);
  connect(scroller_, &QSlider::valueChanged, this, [this] { Goster(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(alan_, 1);
  layout->addWidget(scroller_);
}

bool PictureViewer::ResimYukle(const QByteArray& bytes) {
  QPixmap picture;
  if (!picture.loadFromData(bytes)) return false;
  SetPicture(picture);
  return true;
}

void PictureViewer::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  Goster();
}

void PictureViewer::Clear() { SetPicture(QPixmap()); }

void PictureViewer::Zoom(int percent) { scroller_->setValue(percent); }

int PictureViewer::ZoomLevel() const { return scroller_->value(); }

void PictureViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Goster();
}

bool PictureViewer::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets every filtered event go on to its target.
  if (watched == alan_->viewport() && event->type() == QEvent::Resize) Goster();
  if (watched == label_ && event->type() == QEvent::MouseButtonRelease && Clicked) {
    if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) Clicked();
  }
  return false;
}

void PictureViewer::Goster() {
  if (picture_.isNull()) {
    label_->setPixmap(QPixmap());
    label_->resize(alan_->viewport()->size());
    return;
  }
  // 100 % fits the picture into the view, never enlarging it beyond its own size.
  const QSize fitting =
      picture_.size().scaled(alan_->viewport()->size(), Qt::KeepAspectRatio).boundedTo(picture_.size());
  // Example: a 2000 × 1000 picture in a 500 × 400 view fits as 500 × 250, or 1000 × 500 at 200 %;
  // a 200 × 100 picture stays 200 × 100 at 100 %.
  const QSize extent = fitting * (scroller_->value() / 100.0);
  label_->setPixmap(picture_.scaled(extent, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  // Keeping the label at least the viewport's size lets AlignCenter centre a small picture; a
  // larger one brings scroll bars.
  label_->resize(label_->pixmap().size().expandedTo(alan_->viewport()->size()));
}

// ---- UrlPicture

UrlPicture::UrlPicture(Fetcher fetcher, QWidget* parent)
    : PictureViewer(parent), fetcher_(std::move(fetcher)), request_(std::make_shared<int>(0)) {}

UrlPicture::~UrlPicture() = default;

void UrlPicture::Load(const std::string& address) {
  // Each call bumps the shared counter; number marks this request for the staleness check.
  const int number = ++*request_;
  ++waiting_;
  // The pointer turns null if the widget is destroyed before the answer comes back.
  QPointer<UrlPicture> itself(this);
  // The worker gets its own copies of the fetcher and of the shared counter, so it never touches
  // the widget.
  TheDispatcher().RunInBackground([itself, fetcher = fetcher_, address, number, request = request_] {
    std::vector<std::uint8_t> bytes;
    try {
      bytes = fetcher(address);
    } catch (...) {
      bytes.clear();  // an address that cannot be read leaves the picture as it was
    }
    TheDispatcher().PostToUi([itself, bytes = std::move(bytes), number, request] {
      if (itself == nullptr) return;
      // Every answer, stale or not, lowers waiting_, so Loading turns false only once all requests
      // have returned.
      --itself->waiting_;
      // A stale answer is dropped without running Loaded.
      if (number != *request) return;
      // Empty bytes or bytes that do not decode give false, and the previous picture stays.
      const bool arrived = !bytes.empty() && itself->ResimYukle(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                                           static_cast<qsizetype>(bytes.size())));
      if (itself->Loaded) itself->Loaded(arrived);
    });
  });
}

}  // namespace zorvat
