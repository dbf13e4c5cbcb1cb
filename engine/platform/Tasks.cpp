#include "engine/platform/Tasks.h"

#include <deque>
#include <thread>
#include <vector>

namespace engine {

namespace {

thread_local bool tIsWorker = false;

struct WorkItem {
  std::function<void(const CancellationToken&)> work;
  CancellationToken token;
};

class Scheduler {
 public:
  ~Scheduler() { Shutdown(); }

  void Schedule(std::function<void(const CancellationToken&)> work, CancellationToken token) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) {
      // Too late to start: the work item sees a cancelled token and ends
      // its task as cancelled without running the caller's function.
      CancellationToken cancelled = shutdown_.Token();
      lock.unlock();
      work(cancelled);
      return;
    }
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({token, shutdown_.Token()});
    queue_.push_back(WorkItem{std::move(work), linked.Token()});
    // Every queued item needs an idle worker of its own; a busy worker may be
    // waiting on this very item.
    if (queue_.size() > static_cast<size_t>(idle_))
      threads_.emplace_back([this] { WorkerLoop(); });
    else
      wake_.notify_one();
  }

  void Shutdown() {
    if (tIsWorker) throw std::logic_error("Tasks::Shutdown called from a worker thread");
    std::vector<std::thread> threads;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
      shutdown_.Cancel();
      threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& t : threads) t.join();
    std::lock_guard<std::mutex> lock(mutex_);
    // Items that slipped in run (as cancelled) on the caller's thread above,
    // so the queue is empty; open again for later work.
    stopping_ = false;
    idle_ = 0;
    shutdown_ = CancellationTokenSource();
  }

  int workerCount() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(threads_.size());
  }

 private:
  void WorkerLoop() {
    tIsWorker = true;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      if (queue_.empty()) {
        if (stopping_) return;
        ++idle_;
        wake_.wait(lock, [this] { return !queue_.empty() || stopping_; });
        --idle_;
        continue;
      }
      WorkItem item = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      item.work(item.token);
      item = WorkItem{};  // release captures before taking the lock again
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<WorkItem> queue_;
  std::vector<std::thread> threads_;
  int idle_ = 0;
  bool stopping_ = false;
  CancellationTokenSource shutdown_;
};

Scheduler& TheScheduler() {
  static Scheduler s;  // joined at exit
  return s;
}

}  // namespace

namespace detail {
void ScheduleWork(std::function<void(const CancellationToken&)> work, CancellationToken token) {
  TheScheduler().Schedule(std::move(work), std::move(token));
}
}  // namespace detail

Task<void> Tasks::Delay(std::chrono::milliseconds delay, CancellationToken token) {
  return Run(
      [delay](const CancellationToken& tok) {
        if (tok.WaitFor(delay)) throw OperationCanceledException();
      },
      std::move(token));
}

void Tasks::Shutdown() { TheScheduler().Shutdown(); }

int Tasks::workerCount() { return TheScheduler().workerCount(); }

}  // namespace engine
