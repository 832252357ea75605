/*
 * Builds the request form. An identity label comes first, then one grid with two red-headed
 * sections built from the row tables, then the send and close buttons. AddLines turns each FormRow
 * into a caption and one or two edits, each edit bound through a member pointer to its
 * Tkullanicikayit state. Every edit is collected in sira in the order it was made. After the grid
 * is built, the edits are chained into the tab order and the first one gets focus.
 */
#include "ui/windows/password_request_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>
#include <vector>

#include "session/password_request.h"
#include "ui/bindings.h"
#include "ui/look.h"

namespace zorvat {

namespace {

// One line of the form: its caption and one or two edits side by side.
struct FormRow {
  const char* baslik;
  // Member pointers into the logic; a null second means the line has a single edit that spans both
  // edit columns.
  EditState Tkullanicikayit::*first;
  EditState Tkullanicikayit::*second;
};

const FormRow kCompanyLines[] = {
    {"Firma Adı:", &Tkullanicikayit::firmaadi, nullptr},
    {"Adres:", &Tkullanicikayit::adres1, nullptr},
    {"Adres2:", &Tkullanicikayit::adres2, nullptr},
    {"İlçe/Şehir:", &Tkullanicikayit::ilce, &Tkullanicikayit::sehir},
    {"Telefon/Fax:", &Tkullanicikayit::telefon, &Tkullanicikayit::fax},
    {"Vergi Dairesi / No:", &Tkullanicikayit::vd, &Tkullanicikayit::vn},
    {"Yetkili:", &Tkullanicikayit::yetkili, nullptr},
};

const FormRow kUserLines[] = {
    {"Kullanıcı Adı:", &Tkullanicikayit::kullaniciadi, nullptr},
    {"Şifre:", &Tkullanicikayit::sifre, nullptr},
    {"Mail:", &Tkullanicikayit::mail, nullptr},
    {"Kargo Ambar:", &Tkullanicikayit::kargoambar, nullptr},
};

QLabel* Section(const char* baslik, QWidget* owner) {
  auto* label = new QLabel(QString::fromUtf8(baslik), owner);
  label->setFont(look::Tahoma(15, true));
  label->setAlignment(Qt::AlignCenter);
  QPalette shades = label->palette();
  shades.setColor(QPalette::WindowText, look::kRedHeader);
  label->setPalette(shades);
  return label;
}

// Adds the lines to the grid from `line` on; the edits join the tab order as they come.
int AddLines(Tkullanicikayit& form, std::span<const FormRow> lines, QGridLayout* grid, int line,
             std::vector<QLineEdit*>& sira, QWidget* owner) {
  for (const FormRow& definition : lines) {
    auto* baslik = new QLabel(QString::fromUtf8(definition.baslik), owner);
    baslik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(baslik, line, 0);
    // Binds the edit to the state the member pointer names on this form, and records it for the
    // tab order.
    const auto box = [&](EditState Tkullanicikayit::*alan) {
      auto* edit = new QLineEdit(owner);
      edit->setFont(look::Tahoma(13));
      Bind(edit, form.*alan);
      sira.push_back(edit);
      return edit;
    };
    if (definition.second == nullptr) {
      grid->addWidget(box(definition.first), line, 1, 1, 2);
    } else {
      grid->addWidget(box(definition.first), line, 1);
      grid->addWidget(box(definition.second), line, 2);
    }
    ++line;
  }
  // Returns the next free row, so a following section can start right below. For example, the
  // company table starts at row 1 and fills 7 rows, so 8 is returned; the user header goes on row
  // 8 and its lines on rows 9 to 12.
  return line;
}

}  // namespace

PasswordRequestWindow::PasswordRequestWindow(Tkullanicikayit& form, QWidget* parent) : FormWindow(form, parent) {
  setFont(look::Tahoma(13, true));
  resize(705, 514);
  auto* layout = new QVBoxLayout(this);
  auto* identity = new QLabel(this);
  Bind(identity, form.lblid);
  layout->addWidget(identity);

  auto* grid = new QGridLayout;
  // The two edit columns stretch equally, so paired edits such as district and city get the same
  // width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  std::vector<QLineEdit*> sira;
  grid->addWidget(Section("Firma Bilgileri", this), 0, 0, 1, 3);
  int line = AddLines(form, kCompanyLines, grid, 1, sira, this);
  grid->addWidget(Section("Kullanıcı Bilgileri", this), line, 0, 1, 3);
  AddLines(form, kUserLines, grid, line + 1, sira, this);
  layout->addLayout(grid);
  layout->addStretch();

  auto* alt = new QHBoxLayout;
  auto* send = new QPushButton(this);
  auto* closeButton = new QPushButton(this);
  for (QPushButton* button : {send, closeButton}) {
    button->setMinimumSize(110, 34);
    button->setAutoDefault(false);
  }
  Bind(send, form.Button2);
  Bind(closeButton, form.Button1);
  alt->addWidget(send);
  alt->addStretch();
  alt->addWidget(closeButton);
  layout->addLayout(alt);

  // The tables yield 14 edits, chained here in creation order; the buttons are not part of this
  // chain.
  for (std::size_t i = 1; i < sira.size(); ++i) setTabOrder(sira[i - 1], sira[i]);
  // The first edit collected is the company name, so typing starts there.
  sira.front()->setFocus();
}

}  // namespace zorvat
