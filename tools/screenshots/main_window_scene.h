// The main window with the demonstration server's data, for the scenes of its pages.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace zorvat {
class TForm1;
}

namespace zorvat::display {

// The main window after the login of the computer's user ("DEMO-AHMET"); a representative
// takes the customer on the given row of his list. `prepare` then acts as the user would.
std::unique_ptr<QWidget> MainWindowScene(const std::string& identity, std::size_t customerIndex, QSize extent,
                                         const std::function<void(TForm1&)>& prepare = {});

}  // namespace zorvat::display
