// The moving and picture pieces of the windows: the small busy animation, the GIF animator
// that sizes itself to its picture, the marquee with one text or picture item, a zoomable
// picture view, and a picture that loads from an address in the background.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QBuffer;
class QLabel;
class QMovie;
class QScrollArea;
class QSlider;
class QTextDocument;

namespace zorvat {

// A small spinning wheel, 28 × 27 pixels; it turns only while shown.
class BusyAnimation : public QWidget {
 public:
  explicit BusyAnimation(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {28, 27}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QTimer timer_;
  int step_ = 0;
};

// Plays an animated GIF. It sizes itself to the picture along one side: the header
// banner's width follows the picture (its height is the header's), the top strip's height
// follows it (its width is the window's), and an empty strip takes no height at all.
class GifAnimator : public QWidget {
 public:
  enum class Sizing { WidthFollowsThePicture, HeightFollowsThePicture };

  GifAnimator(Sizing sizing, QWidget* parent = nullptr);
  ~GifAnimator() override;

  // Loads the bytes as a GIF from their start; false (and empty) when they are not one.
  bool LoadGif(const QByteArray& bytes);
  void Clear();
  bool Empty() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitSize();

  Sizing sizing_;
  QByteArray bytes_;
  std::unique_ptr<QBuffer> tampon_;
  std::unique_ptr<QMovie> film_;
};

// A marquee that scrolls one item from right to left: a simple HTML text, or a picture.
// With no item it runs empty.
class ScrollingText : public QWidget {
 public:
  explicit ScrollingText(QWidget* parent = nullptr);
  ~ScrollingText() override;

  void HtmlItem(const QString& html);
  void PictureItem(const QPixmap& picture);
  void ClearItems();
  void Start();
  void Stop();
  bool Running() const { return timer_.isActive(); }
  bool HasItem() const { return !item_.isNull(); }
  // Gap in pixels between one pass of the item and the next.
  void Interval(int pixel) { interval_ = pixel; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Scroll();

  QPixmap item_;
  QTimer timer_;
  int position_ = 0;
  int interval_ = 5;
};

// A picture with a zoom slider under it; a click on the picture runs Tiklandi.
class PictureViewer : public QWidget {
 public:
  explicit PictureViewer(QWidget* parent = nullptr);

  // False (the previous picture stays) when the bytes are not a picture.
  bool ResimYukle(const QByteArray& bytes);
  void SetPicture(const QPixmap& picture);
  void Clear();
  const QPixmap& Resim() const { return picture_; }
  // Zoom in percent of the size that fits the view; 100 fits it.
  void Zoom(int percent);
  int ZoomLevel() const;

  std::function<void()> Clicked;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Goster();

  QPixmap picture_;
  QScrollArea* alan_;
  QLabel* label_;
  QSlider* scroller_;
};

// A picture that loads from an address in the background and shows when it arrives. Only
// the last asked address counts: an answer to an earlier one is dropped.
class UrlPicture : public PictureViewer {
 public:
  // Fetches the bytes of an address on a worker; throws when it cannot.
  using Fetcher = std::function<std::vector<std::uint8_t>(const std::string& address)>;

  explicit UrlPicture(Fetcher fetcher, QWidget* parent = nullptr);
  ~UrlPicture() override;

  void Load(const std::string& address);
  bool Loading() const { return waiting_ > 0; }

  // Runs on the user-interface thread after each load: whether a picture came.
  std::function<void(bool arrived)> Loaded;

 private:
  Fetcher fetcher_;
  std::shared_ptr<int> request_;  // the number of the latest request, shared with the workers
  int waiting_ = 0;
};

}  // namespace zorvat
