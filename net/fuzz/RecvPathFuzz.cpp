// The receive path: arbitrary bytes arriving in arbitrary pieces are cut
// into messages by a session's receive ring, taken on the "main thread" and
// dispatched. The ring must hand out exactly the messages a plain reading of
// the byte stream gives, never read or write outside its memory, and stop at
// the first length outside 2..64992 as a stream error.
//
// Input: byte 0 picks the ring size. Then records, each a control byte:
//   bit 7     the main thread takes every complete message first;
//   bits 4-6  what the record adds to the stream: 0-3 raw input bytes (a
//             size from a table), 4 one message of the length in the next
//             two bytes (any value, so bad ones too), 5 a run of such
//             messages (1 to 8 by the next byte), 6-7 nothing;
//   bits 0-3  how many stream bytes then arrive in one receive (a table).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "net/ITZRecvRing.h"
#include "net/cltMsg.h"
#include "net/cltMsgDispatchTable.h"

namespace {

struct Sink {
  std::uint64_t handled = 0;
  void Handle(const std::uint8_t* message) { handled += cltMsg::LengthOf(message); }
};

const cltMsgDispatchTable<Sink>& Table() {
  static cltMsgDispatchTable<Sink>* table = [] {
    auto* t = new cltMsgDispatchTable<Sink>();
    for (std::uint16_t n = 0; n < cltMsgDispatchTable<Sink>::kSlotCount; n += 3) t->Bind(n, &Sink::Handle);
    return t;
  }();
  return *table;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

// The reference: the stream read plainly, message after message.
struct Reference {
  std::vector<std::uint8_t> stream;
  std::size_t cut = 0;
  bool broken = false;
  std::deque<std::vector<std::uint8_t>> complete;

  void Add(const std::uint8_t* data, std::size_t n) {
    stream.insert(stream.end(), data, data + n);
    while (!broken && stream.size() - cut >= 2) {
      const std::size_t length = stream[cut] | (stream[cut + 1] << 8);
      if (length < cltMsg::kMinReceivedLength || length > cltMsg::kMaxReceivedLength) {
        broken = true;
        break;
      }
      if (stream.size() - cut < length) break;
      complete.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(cut),
                            stream.begin() + static_cast<std::ptrdiff_t>(cut + length));
      cut += length;
    }
  }
};

constexpr std::size_t kRawSizes[] = {1, 2, 5, 64};
// Enough to wrap the largest ring several times; more only slows the search.
constexpr std::size_t kMaxStream = 600000;
constexpr std::size_t kReceiveSizes[] = {1,  2,   3,    4,    5,     7,     16,    31,
                                         64, 200, 1000, 4096, 17000, 30000, 65535, 240000};

void TakeAll(ITZRecvRing& ring, Reference& reference, Sink& sink) {
  const std::int32_t count = ring.Count();
  for (std::int32_t i = 0; i < count; ++i) {
    std::uint8_t* message = ring.Peek();
    Check(message != nullptr);
    Check(!reference.complete.empty());
    const std::vector<std::uint8_t>& expected = reference.complete.front();
    const std::size_t length = cltMsg::LengthOf(message);
    Check(length == expected.size());
    Check(std::memcmp(message, expected.data(), length) == 0);
    Table().Dispatch(sink, message, 1);
    ring.Pop();
    reference.complete.pop_front();
  }
  Check(ring.Count() == 0 && ring.Peek() == nullptr);
  Check(reference.complete.empty());
}

void AddMessage(std::vector<std::uint8_t>& pending, std::uint16_t length, std::uint8_t fill) {
  pending.push_back(static_cast<std::uint8_t>(length));
  pending.push_back(static_cast<std::uint8_t>(length >> 8));
  // A bad length stops the stream anyway: a little filler is enough.
  const std::size_t body = length >= 2 && length <= cltMsg::kMaxReceivedLength ? length - 2u : 3u;
  pending.insert(pending.end(), body, fill);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // Small rings wrap often; the smallest is the spare size itself.
  const std::int32_t ringSize = ITZRecvRing::kSpareSize + (data[0] % 4) * 977;
  std::size_t at = 1;
  // One ring for every run, reset between runs as a session's ring is
  // between connections.
  static ITZRecvRing ring;
  if (ring.Size() != ringSize) {
    if (!ring.Init(ringSize, 0)) return 0;
  } else {
    ring.Reset();
  }
  Reference reference;
  Sink sink;
  std::vector<std::uint8_t> pending;  // stream bytes not yet received
  std::size_t sent = 0;
  while (at < size) {
    const std::uint8_t control = data[at++];
    if (control & 0x80) TakeAll(ring, reference, sink);
    const int kind = (control >> 4) & 7;
    if (kind <= 3) {
      std::size_t n = kRawSizes[kind];
      if (n > size - at) n = size - at;
      pending.insert(pending.end(), data + at, data + at + n);
      at += n;
    } else if (kind == 4 || kind == 5) {
      std::size_t runs = 1;
      if (kind == 5 && at < size) runs = 1 + data[at++] % 8;
      if (size - at < 2) break;
      const auto length = static_cast<std::uint16_t>(data[at] | (data[at + 1] << 8));
      at += 2;
      for (std::size_t r = 0; r < runs && pending.size() < kMaxStream; ++r) {
        AddMessage(pending, length, control);
      }
    }
    // One receive of up to the chosen size, as the socket would deliver it.
    std::size_t piece = kReceiveSizes[control & 0x0F];
    if (piece > pending.size() - sent) piece = pending.size() - sent;
    while (piece > 0) {
      std::uint8_t* pointer = nullptr;
      std::int32_t room = 0;
      ring.GetWritable(pointer, room);
      if (room <= 0) {
        // Full: the main thread takes messages and the receive is tried
        // again. A ring larger than any message is never full of a part of one.
        Check(ring.Count() > 0);
        TakeAll(ring, reference, sink);
        continue;
      }
      const std::size_t n = piece < static_cast<std::size_t>(room) ? piece : static_cast<std::size_t>(room);
      std::memcpy(pointer, pending.data() + sent, n);
      // Offering more than there was room for is refused.
      Check(ring.Append(room + 1) == 0);
      const int accepted = ring.Append(static_cast<std::int32_t>(n));
      reference.Add(pending.data() + sent, n);
      sent += n;
      piece -= n;
      if (!accepted) {
        // A stream error: the session would close and reset both rings.
        Check(reference.broken);
        return 0;
      }
      Check(!reference.broken);
    }
  }
  TakeAll(ring, reference, sink);
  return 0;
}
