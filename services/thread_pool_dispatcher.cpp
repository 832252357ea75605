/*
 * Runs a pool of workers fed from one queue guarded by workMutex_, and keeps a user-interface
 * queue guarded by uiMutex_ that the constructing thread drains through ProcessUiEvents. Jobs run
 * outside the locks, so a job may queue further jobs. Stop lets the workers finish what is already
 * queued, empties and closes the user-interface queue, and joins the workers; after that, PostToUi
 * drops its jobs.
 */
#include "services/thread_pool_dispatcher.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "services/services.h"

namespace zorvat {

ThreadPoolDispatcher::ThreadPoolDispatcher(unsigned workers, std::function<void(std::exception_ptr)> onError)
    : uiThread_(std::this_thread::get_id()), onError_(onError ? std::move(onError) : ShowDefaultError) {
  // Starts at least one worker, even when zero are asked for.
  for (unsigned i = 0; i < std::max(1u, workers); ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

ThreadPoolDispatcher::~ThreadPoolDispatcher() { Stop(); }

void ThreadPoolDispatcher::Stop() {
  {
    std::lock_guard lock(workMutex_);
    stopping_ = true;
  }
  workReady_.notify_all();
  {
    std::lock_guard lock(uiMutex_);
    uiClosed_ = true;
    uiJobs_.clear();
  }
  uiReady_.notify_all();
  for (std::thread& worker : workers_) {
    if (worker.joinable()) worker.join();
  }
}

void ThreadPoolDispatcher::WorkerLoop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(workMutex_);
      workReady_.wait(lock, [this] { return stopping_ || !work_.empty(); });
      // Returns only when stopping and the queue is empty, so work queued before Stop still runs.
      if (work_.empty()) return;
      job = std::move(work_.front());
      work_.pop_front();
    }
    job();
  }
}

void ThreadPoolDispatcher::RunInBackground(std::function<void()> job) {
  {
    std::lock_guard lock(workMutex_);
    work_.push_back(std::move(job));
  }
  workReady_.notify_one();
}

void ThreadPoolDispatcher::PostToUi(std::function<void()> job) {
  {
    std::lock_guard lock(uiMutex_);
    if (uiClosed_) return;
    uiJobs_.push_back(std::move(job));
  }
  uiReady_.notify_all();
}

void ThreadPoolDispatcher::RunOnUiAndWait(const std::function<void()>& job) {
  if (OnUiThread()) {
    job();
    return;
  }
  // The job runs while this waits, or never: Stop drops it from the queue and wakes this.
  // What the job and this share outlives either, in case Stop comes from another thread.
  struct Waiting {
    bool done = false;
    std::exception_ptr error;
  };
  auto waiting = std::make_shared<Waiting>();
  PostToUi([this, job, waiting] {
    std::exception_ptr error;
    try {
      job();
    } catch (...) {
      error = std::current_exception();
    }
    // ProcessUiEvents holds no lock while a job runs, so taking uiMutex_ here does not deadlock.
    std::lock_guard lock(uiMutex_);
    waiting->error = error;
    waiting->done = true;
    uiReady_.notify_all();
  });
  std::unique_lock lock(uiMutex_);
  // Also wakes when Stop closes the queue; then the job never ran, no error is set, and this
  // returns without throwing.
  uiReady_.wait(lock, [this, &waiting] { return waiting->done || uiClosed_; });
  if (waiting->error) std::rethrow_exception(waiting->error);
}

bool ThreadPoolDispatcher::OnUiThread() const { return std::this_thread::get_id() == uiThread_; }

// An exception of a job goes to onError_, which is ShowDefaultError unless another handler was
// given, and the loop goes on. Returns how many jobs ran.
int ThreadPoolDispatcher::ProcessUiEvents() {
  int ran = 0;
  for (;;) {
    std::function<void()> job;
    {
      std::lock_guard lock(uiMutex_);
      if (uiJobs_.empty()) return ran;
      job = std::move(uiJobs_.front());
      uiJobs_.pop_front();
    }
    try {
      job();
    } catch (...) {
      onError_(std::current_exception());
    }
    ++ran;
  }
}

bool ThreadPoolDispatcher::ProcessUiEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    ProcessUiEvents();
    if (done()) return true;
    std::unique_lock lock(uiMutex_);
    // Waits for a new job until the deadline; once the deadline passes, the answer is one last
    // call of done().
    if (!uiReady_.wait_until(lock, deadline, [this] { return !uiJobs_.empty(); })) return done();
  }
}

}  // namespace zorvat
