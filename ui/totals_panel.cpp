/*
 * Builds a two-column grid of captions and their bound values, one row per line; column 1
 * stretches so the values stand at the right edge.
 */
#include "ui/totals_panel.h"

#include <QGridLayout>
#include <QLabel>

#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

QWidget* TotalsPanel(std::span<const TotalLine> lines, QWidget* owner) {
  auto* panel = new QWidget(owner);
  panel->setMinimumWidth(300);
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setVerticalSpacing(2);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Only the last line is drawn larger and in bold; with a single line, that line is the last.
    const bool general = i + 1 == lines.size();
    const QFont font = look::Tahoma(general ? 15 : 13, general);
    const int row = static_cast<int>(i);
    auto* caption = new QLabel(QString::fromUtf8(lines[i].baslik), panel);
    caption->setFont(font);
    layout->addWidget(caption, row, 0);
    auto* value = new QLabel(panel);
    value->setFont(font);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Bind(value, *lines[i].value);
    layout->addWidget(value, row, 1);
  }
  layout->setColumnStretch(1, 1);
  return panel;
}

}  // namespace zorvat
