// The class of the app's Java part and the methods of it that the game calls; the Java part must declare them so.
#pragma once

#include <string_view>

#include "engine/service/JavaBridge.h"

namespace java {

inline constexpr std::string_view kAppClass = "com/Lumo/Lumo/Lumo";
// Static: the device's id, which is the player's user id.
inline constexpr engine::JavaMethod kGetDeviceUuid{"getDeviceUUID", "()Ljava/lang/String;"};
// Static: the activity, which runs the store.
inline constexpr engine::JavaMethod kGetActivity{"rtnActivity", "()Ljava/lang/Object;"};
// Of the activity: starts the purchase of a product of the store.
inline constexpr engine::JavaMethod kBuyProduct{"buyProduct", "(Ljava/lang/String;)V"};

}  // namespace java
