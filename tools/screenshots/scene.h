// The windows the screenshot tool renders. Every window file adds its scenes with
// SceneRecord; a scene builds its window with demonstration data and returns it unshown.
#pragma once

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvat::display {

struct Scene {
  std::string name;  // the PNG file's name
  std::function<std::unique_ptr<QWidget>()> build;
};

std::vector<Scene>& Scenes();

struct SceneRecord {
  SceneRecord(std::string name, std::function<std::unique_ptr<QWidget>()> build) {
    Scenes().push_back({std::move(name), std::move(build)});
  }
};

// A window that owns the state objects its widgets are bound to; the widgets go first.
class SceneWindow : public QWidget {
 public:
  // The widgets go first, then the states in the reverse order of their making, so that a
  // grid view lets go of its table before the table goes.
  ~SceneWindow() override {
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    while (!states_.empty()) states_.pop_back();
  }

  template <class T, class... Args>
  T& State(Args&&... args) {
    auto state = std::make_shared<T>(std::forward<Args>(args)...);
    states_.push_back(state);
    return *state;
  }

 private:
  std::vector<std::shared_ptr<void>> states_;
};

// Serves the window's events (the background calls' answers among them) until `done` holds.
inline void WaitUntil(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// The window's widgets inside the scene, which owns the logic they are bound to and shows
// the window's caption in its title bar.
inline std::unique_ptr<QWidget> OnScene(std::unique_ptr<SceneWindow> scene, QWidget* window, QSize extent) {
  window->setWindowFlags(Qt::Widget);
  scene->setWindowTitle(window->windowTitle());
  auto* layout = new QVBoxLayout(scene.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(window);
  scene->resize(extent);
  return scene;
}

}  // namespace zorvat::display
