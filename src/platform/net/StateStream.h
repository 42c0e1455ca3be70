#pragma once

#include "platform/net/Values.h"

namespace zd {

/// One component's share of a snapshot. The same code writes it on the owner's copy and reads it on the others.
class StateStream {
 public:
  StateStream(wire::Writer& writer, double time) : writer_(&writer), time_(time) {}
  StateStream(wire::Reader& reader, double time, bool first) : reader_(&reader), time_(time), first_(first) {}

  bool IsWriting() const { return writer_ != nullptr; }
  /// When the snapshot was taken, in seconds on the owner's clock.
  double Time() const { return time_; }
  /// This is the first snapshot read from the present owner.
  bool IsFirst() const { return first_; }
  bool Ok() const { return writer_ ? writer_->Ok() : reader_->Ok(); }

  /// Writes the values, or overwrites them. From a value that is not sound on, they are left as they were.
  template <class... Ts>
  void Sync(Ts&... values) {
    (SyncOne(values), ...);
  }

 private:
  template <class T>
  void SyncOne(T& value) {
    if (writer_) return wire::PutValue(*writer_, value);
    T read = wire::GetValue<T>(*reader_);
    if (reader_->Ok()) value = std::move(read);
  }

  wire::Writer* writer_ = nullptr;
  wire::Reader* reader_ = nullptr;
  double time_;
  bool first_ = false;
};

}  // namespace zd
