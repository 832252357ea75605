// What the dealer shows in the main window at every start, fetched by the start-up batch one
// step after the other on its worker: the scrolling text, the three banners, the number of
// opening advertisements and the page counters. Each step works on its own copy of the
// connection and hands every change of a control to the user-interface thread, waiting for
// it to be done.
#pragma once

#include <cstdint>

#include "controls/controls.h"

namespace zorvat {

class Connection;
class TSonucBilgisi;

// The main window's parts that the steps fill.
struct StartInformationFrame {
  PageControlState& sPageControl1;
  MarqueeState& kayanyazi;
  GifAnimatorState& RxGIFAnimator1;  // the header banner, as wide as its picture
  GifAnimatorState& RxGIFAnimator2;  // the top strip, as high as its picture
  PanelState& Panel5;                // the bottom strip
  MarqueeState& RealTimeMarquee1;    // the bottom banner, scrolling above the text
};

// The bottom strip's height without a bottom banner: the scrolling text's.
inline constexpr int kBottomStripHeight = 40;

// The scrolling text: one HTML item, or none for a blank text; the marquee runs either way.
// A failed connection test leaves the marquee as it was.
void KayanYaziAl(const Connection& main, const StartInformationFrame& frame);

// The banners; any error of the call, the transfer or the picture is dropped without a word
// and the banner keeps its place's state.
void BannerREsimAl(const Connection& main, const StartInformationFrame& frame);
void BannerREsimAlUst(const Connection& main, const StartInformationFrame& frame);
void BannerREsimAlAlt(const Connection& main, const StartInformationFrame& frame);

// The number of opening advertisements, also written as the announcements' count; 0 when it
// could not be fetched.
std::int32_t AcilisReklamAdetAl(const Connection& main, const StartInformationFrame& frame);

// The counters of the basket, the new items, the campaign items, the announcements and the
// balances, written into their pages' captions.
void BalonYaz(const Connection& main, const TSonucBilgisi& bilgi, const StartInformationFrame& frame);

}  // namespace zorvat
