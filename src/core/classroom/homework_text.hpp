#pragma once
// What the homework window shows of sim.txt. Teachers save homework as UTF-8
// or in the older Chinese encoding (GBK, within GB18030); the datagrams carry
// the bytes as saved, and sim.txt keeps them so.

#include <string>
#include <string_view>

namespace pw {

// `bytes` as UTF-8 text: themselves when they are UTF-8, else read as GB18030,
// each byte that begins no GB18030 character shown as U+FFFD.
std::string homeworkText(std::string_view bytes);

}  // namespace pw
