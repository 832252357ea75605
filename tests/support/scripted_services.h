// Services for tests: dialogs that record what they were asked to show and answer from a
// script, a waiting that only records, and a pool dispatcher whose user-interface thread
// is the test's own.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/dialogs.h"
#include "services/services.h"
#include "services/shell.h"
#include "services/thread_pool_dispatcher.h"

namespace zorvat::test {

class ScriptedDialogs : public Dialogs {
 public:
  int ShowMessageWindow(const MessageWindow& window) override {
    std::lock_guard lock(mutex_);
    shownDialogs.push_back(window);
    threads.push_back(std::this_thread::get_id());
    if (answers.empty()) return window.buttons.empty() ? mrOk : window.buttons.front().result;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ShowPlainMessage(const std::string& text) override {
    std::lock_guard lock(mutex_);
    plainMessages.push_back(text);
    threads.push_back(std::this_thread::get_id());
  }
  void ShowWarning(const std::string& text) override {
    std::lock_guard lock(mutex_);
    warnings.push_back(text);
    threads.push_back(std::this_thread::get_id());
  }
  std::optional<std::string> AskSaveFile(const FileChoice& request) override {
    std::lock_guard lock(mutex_);
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> AskOpenFile(const FileChoice& request) override {
    std::lock_guard lock(mutex_);
    openRequests.push_back(request);
    if (openAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
  }
  int ShowWindow(FormState& window) override {
    ++windowsShown;
    return onWindow ? onWindow(window) : mrCancel;
  }

  std::deque<int> answers;  // results of the next message dialogs, in order
  std::vector<MessageWindow> shownDialogs;
  std::vector<std::string> plainMessages;
  std::vector<std::string> warnings;
  std::deque<std::optional<std::string>> saveAnswers;  // files chosen in the next save dialogs
  std::vector<FileChoice> saveRequests;
  std::deque<std::optional<std::string>> openAnswers;  // files chosen in the next open dialogs
  std::vector<FileChoice> openRequests;
  // Plays the user of a modal window: acts on it and returns its modal result.
  std::function<int(FormState&)> onWindow;
  int windowsShown = 0;
  std::vector<std::thread::id> threads;  // where each dialog was shown

 private:
  std::mutex mutex_;
};

class ScriptedShell : public Shell {
 public:
  bool Ac(const std::string& fileOrAddress) override {
    opened.push_back(fileOrAddress);
    return true;
  }
  bool StartProgram(const std::string& program, const std::vector<std::string>& parameters) override {
    started.push_back({program, parameters});
    return true;
  }
  bool OpenProgram(const std::string& program, const std::string& parameters) override {
    openedPrograms.push_back({program, parameters});
    return true;
  }
  void PlaySound(MessageSound sound) override { sounds.push_back(sound); }

  std::vector<std::string> opened;
  std::vector<std::pair<std::string, std::vector<std::string>>> started;
  std::vector<std::pair<std::string, std::string>> openedPrograms;
  std::vector<MessageSound> sounds;
};

// Installs the scripted services for one test and removes them afterwards.
class ScriptedServices {
 public:
  ScriptedServices() : dispatcher(2) {
    Services services;
    services.dispatcher = &dispatcher;
    services.dialogs = &dialogs;
    services.shell = &shell;
    services.wait = [this](std::chrono::milliseconds duration) {
      std::lock_guard lock(mutex_);
      waits.push_back(duration);
    };
    services.terminate = [this] { ++exitRequests; };
    InstallServices(std::move(services));
  }
  // A background job still running when the test ends (a list or a picture loading) posts
  // its result through the services: they stay until the workers are done.
  ~ScriptedServices() {
    dispatcher.Stop();
    InstallServices(Services{});
  }

  ScriptedDialogs dialogs;
  ScriptedShell shell;
  ThreadPoolDispatcher dispatcher;
  std::vector<std::chrono::milliseconds> waits;
  int exitRequests = 0;

 private:
  std::mutex mutex_;
};

}  // namespace zorvat::test
