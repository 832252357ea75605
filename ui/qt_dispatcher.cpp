/*
 * Runs jobs on Qt's global thread pool and on the application's event loop. A background job that
 * throws is passed to the user-interface thread and rethrown there. PostToUi's wrapper then hands
 * the exception to onError_.
 */
#include "ui/qt_dispatcher.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <algorithm>

#include "services/services.h"

namespace zorvat {

QtDispatcher::QtDispatcher(std::function<void(std::exception_ptr)> onError)
    : onError_(onError ? std::move(onError) : ShowDefaultError), pool_(QThreadPool::globalInstance()) {
  // The pool gets at least kMinimumWorkers threads: 4 ideal threads give 8, and 16 give 16. This
  // changes the global pool for the whole process.
  pool_->setMaxThreadCount(std::max(kMinimumWorkers, QThread::idealThreadCount()));
}

QtDispatcher::~QtDispatcher() { pool_->waitForDone(); }

void QtDispatcher::RunInBackground(std::function<void()> job) {
  // A job that lets an exception escape must not end the process: its message is shown on
  // the user-interface thread.
  pool_->start([this, job = std::move(job)] {
    try {
      job();
    } catch (...) {
      PostToUi([error = std::current_exception()] { std::rethrow_exception(error); });
    }
  });
}

void QtDispatcher::PostToUi(std::function<void()> job) {
  // The job is queued on the application object, so it runs on that object's thread, the
  // user-interface thread, from the event loop. The handler is copied into the closure.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [onError = onError_, job = std::move(job)] {
        try {
          job();
        } catch (...) {
          onError(std::current_exception());
        }
      },
      Qt::QueuedConnection);
}

void QtDispatcher::RunOnUiAndWait(const std::function<void()>& job) {
  // A blocking queued call made from the user-interface thread itself would wait on its own event
  // loop forever, so the job runs directly here instead.
  if (OnUiThread()) {
    job();
    return;
  }
  std::exception_ptr error;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [&job, &error] {
        try {
          job();
        } catch (...) {
          error = std::current_exception();
        }
      },
      Qt::BlockingQueuedConnection);
  if (error) std::rethrow_exception(error);
}

bool QtDispatcher::OnUiThread() const { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

}  // namespace zorvat
