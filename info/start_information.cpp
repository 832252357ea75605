/*
 * Each step opens a ServerCall on a copy of the main connection, asks the server one thing, and
 * passes its control changes to OnUi, which blocks the worker until the user-interface thread has
 * run them. Because of that wait, the lambdas can capture the step's locals by reference. The
 * three banner steps share FetchBanner and differ only in the server method and in how they place
 * the picture. When Open fails, no step touches any control, and AcilisReklamAdetAl returns 0.
 */
#include "info/start_information.h"

#include <optional>
#include <string>
#include <vector>

#include "base/formats.h"
#include "base/text.h"
#include "controls/picture_size.h"
#include "controls/tab_caption.h"
#include "net/connection.h"
#include "net/server_call.h"
#include "protocol/memory_stream.h"
#include "protocol/session_record.h"
#include "protocol/table_codec.h"
#include "services/services.h"

namespace zorvat {

namespace {

// The bottom banner is a bitmap only from this many bytes on; fewer are no picture.
constexpr std::size_t kLeastBitmapBytes = 11;

using BannerCall = MemoryStream* (TServerMethods1Client::*)(std::int64_t&);

// A banner's transfer: the announced length (0 for none) and the bytes when their total
// equals it.
struct BannerBytes {
  std::int64_t announced = 0;
  std::optional<std::vector<std::uint8_t>> bytes;
};

// The member pointer lets one function serve all three banner methods. A failed Open and any
// exception both give nullopt, which differs from a BannerBytes whose bytes are missing.
std::optional<BannerBytes> FetchBanner(const Connection& main, BannerCall method) {
  ServerCall call = ServerCall::OnCopyOf(main, 1);
  if (!call.Open()) return std::nullopt;
  try {
    BannerBytes banner;
    // The server method fills announced through the reference before ReceiveStream checks the
    // received total against it.
    MemoryStream* stream = (call.Proxy().*method)(banner.announced);
    banner.bytes = ReceiveStream(stream, banner.announced);
    return banner;
  } catch (...) {
    return std::nullopt;
  }
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Blocking until the change is done is what keeps the by-reference captures in every step valid.
void OnUi(const std::function<void()>& change) { TheDispatcher().RunOnUiAndWait(change); }

}  // namespace

void KayanYaziAl(const Connection& main, const StartInformationFrame& frame) {
  std::string yazi;
  {
    ServerCall call = ServerCall::OnCopyOf(main, 1);
    if (!call.Open()) return;
    yazi = call.Proxy().KayanYaziGetir();
  }
  OnUi([&] {
    MarqueeState& kayanyazi = frame.kayanyazi;
    kayanyazi.Stop();
    kayanyazi.ClearItems();
    if (!Trim(yazi).empty()) kayanyazi.AddItem({yazi, {}});
    kayanyazi.Start();
  });
}

void BannerREsimAl(const Connection& main, const StartInformationFrame& frame) {
  const std::optional<BannerBytes> banner = FetchBanner(main, &TServerMethods1Client::BannerResimVer);
  if (!banner) return;
  // The header banner is cleared both when the transfer was incomplete and when the bytes are not
  // a GIF that GifSize can measure.
  const std::optional<PictureSize> size = banner->bytes ? GifSize(*banner->bytes) : std::nullopt;
  OnUi([&] {
    if (size) {
      frame.RxGIFAnimator1.SetPicture(Text(*banner->bytes), size->width, size->height);
    } else {
      frame.RxGIFAnimator1.Clear();
    }
  });
}

// The strip takes no room without a banner.
void BannerREsimAlUst(const Connection& main, const StartInformationFrame& frame) {
  const std::optional<BannerBytes> banner = FetchBanner(main, &TServerMethods1Client::BannerResimVer2);
  if (!banner) return;
  // Only an announced length of 0 clears the top strip. Bytes that arrived but are not a GIF leave
  // the strip as it was.
  if (banner->announced == 0) {
    OnUi([&] { frame.RxGIFAnimator2.Clear(); });
    return;
  }
  const std::optional<PictureSize> size = banner->bytes ? GifSize(*banner->bytes) : std::nullopt;
  if (!size) return;
  OnUi([&] { frame.RxGIFAnimator2.SetPicture(Text(*banner->bytes), size->width, size->height); });
}

// The strip grows by the banner's height above the scrolling text.
void BannerREsimAlAlt(const Connection& main, const StartInformationFrame& frame) {
  const std::optional<BannerBytes> banner = FetchBanner(main, &TServerMethods1Client::BannerResimVer3);
  if (!banner) return;
  if (banner->announced == 0) {
    // With no bottom banner, the strip shrinks back to the scrolling text's height.
    OnUi([&] { frame.Panel5.SetHeight(kBottomStripHeight); });
    return;
  }
  // An incomplete transfer, or fewer than 11 bytes, leaves the bottom strip unchanged.
  if (!banner->bytes || banner->bytes->size() < kLeastBitmapBytes) return;
  const std::optional<PictureSize> size = BitmapSize(*banner->bytes);
  if (!size) return;
  OnUi([&] {
    MarqueeState& marquee = frame.RealTimeMarquee1;
    marquee.ClearItems();
    // The item carries the bitmap in its second member and nothing in its first, the reverse of
    // the scrolling text's item.
    marquee.AddItem({{}, Text(*banner->bytes)});
    marquee.SetVisible(true);
    marquee.Start();
    marquee.SetHeight(size->height);
    // For example, a banner 60 high makes Panel5 60 + 40 = 100.
    frame.Panel5.SetHeight(size->height + kBottomStripHeight);
  });
}

std::int32_t AcilisReklamAdetAl(const Connection& main, const StartInformationFrame& frame) {
  ServerCall call = ServerCall::OnCopyOf(main, 1);
  if (!call.Open()) return 0;
  std::int32_t adet = 0;
  try {
    adet = call.Proxy().AcilisReklamAdet();
  } catch (...) {
    return 0;
  }
  // The caption is written only after the count was fetched, so a failure leaves it untouched.
  OnUi([&] { frame.sPageControl1.SetCaption("sTabSheetduyuru", CountedCaption(adet, "Duyurular")); });
  return adet;
}

// The row's values by position: the basket's count goes through the general number form, as
// the balance does, which writes a whole value as its digits.
void BalonYaz(const Connection& main, const TSonucBilgisi& bilgi, const StartInformationFrame& frame) {
  ServerCall call = ServerCall::OnCopyOf(main, 1);
  if (!call.Open()) return;
  // The server receives FreshCopy(bilgi), not the caller's record itself.
  TableReader* reader = call.Proxy().BalonGetir(FreshCopy(bilgi));
  // Each row rewrites all five captions, so when several rows come back, the last one decides.
  while (reader->Next()) {
    const std::string sepet = FloatToStr(reader->Value(0).AsFloat());
    const std::int32_t yeniler = reader->Value(1).AsInteger();
    const std::int32_t kampanyali = reader->Value(2).AsInteger();
    const std::int32_t duyurular = reader->Value(3).AsInteger();
    const std::string bakiyeler = FloatToStr(reader->Value(4).AsFloat());
    OnUi([&] {
      PageControlState& pages = frame.sPageControl1;
      // The basket and balance captions are formed as "value=label"; the three counts go through
      // CountedCaption.
      pages.SetCaption("ssepet", sepet + "=Sepet");
      pages.SetCaption("syeniler", CountedCaption(yeniler, "Yeni Stoklar"));
      pages.SetCaption("skampanyali", CountedCaption(kampanyali, "Kampanyalı"));
      pages.SetCaption("sTabSheetduyuru", CountedCaption(duyurular, "Duyurular"));
      pages.SetCaption("sTabbakiyeler", bakiyeler + "=Bakiyeler");
    });
  }
}

}  // namespace zorvat
