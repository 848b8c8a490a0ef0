#pragma once

// The suite's registered window message travels as a signal on the D-Bus
// session bus: the message name and the two message parameters.
namespace platform::broadcast {

inline constexpr char kObjectPath[] = "/org/zephrix/adsl/Broadcast";
inline constexpr char kInterface[] = "org.zephrix.adsl.Broadcast";
inline constexpr char kMember[] = "RegisteredMessage";
// Signature of the signal's arguments: name, first parameter, second parameter.
inline constexpr char kSignature[] = "stt";

inline constexpr char kMessageName[] = "Local\\qvlctrlregisteredmessage";

// The parameters that ask the suite's windows to close.
inline constexpr unsigned long long kShutdownWParam = 3;
inline constexpr unsigned long long kShutdownLParam = 0x46484C50;

} // namespace platform::broadcast
