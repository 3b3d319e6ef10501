// The homework receiver: any sequence of datagrams from any of a few senders.
// Each datagram is framed in the input as two bytes of length (little end
// first, at most the largest datagram), one byte naming the sender and the
// time since the datagram before (sender = byte % 3, then 100 ms per further
// step of 3), then its bytes. Whatever arrives, sim.txt stays within its
// limit. sim.txt lives in memory: an input costs no disk write.

#include <array>
#include <string>

#include "classroom/homework_protocol.hpp"
#include "classroom/homework_receiver.hpp"
#include "fuzz_support.hpp"
#include "platform/memory_file_system.hpp"

namespace {

constexpr std::array<const char*, 3> kSenders{"192.168.1.10", "192.168.1.11", "10.0.0.1"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pw;
    const std::string homework = "/program/" + std::string(kHomeworkFileName);
    MemoryFileSystem files;
    HomeworkReceiver receiver(files, homework, {[](std::string) {}, [](std::string) {}});
    std::size_t at = 0;
    std::int64_t now = 0;
    while (at + 3 <= size) {
        const std::size_t length =
            (data[at] | (std::size_t{data[at + 1]} << 8)) % (kLargestDatagram + 1);
        const char* sender = kSenders[data[at + 2] % kSenders.size()];
        now += std::int64_t{data[at + 2] / 3} * 100;
        at += 3;
        const std::size_t taken = std::min(length, size - at);
        receiver.receive(
            Datagram{std::string(reinterpret_cast<const char*>(data + at), taken), sender, now});
        at += taken;
    }
    fuzz::require(files.sizeOf(homework).value_or(0) <= kLargestHomework);
    return 0;
}
