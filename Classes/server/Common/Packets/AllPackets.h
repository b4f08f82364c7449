// Every message, for the few places that deal with all of them.
#pragma once

#include "server/Common/Packets/Activity/ActivityPackets.h"
#include "server/Common/Packets/Arena/ArenaPackets.h"
#include "server/Common/Packets/Charge/ChargePackets.h"
#include "server/Common/Packets/Chat/ChatPackets.h"
#include "server/Common/Packets/Fight/FightPackets.h"
#include "server/Common/Packets/Hero/HeroPackets.h"
#include "server/Common/Packets/Human/HumanPackets.h"
#include "server/Common/Packets/Item/ItemPackets.h"
#include "server/Common/Packets/Login/LoginPackets.h"
#include "server/Common/Packets/Mail/MailPackets.h"
#include "server/Common/Packets/Mission/MissionPackets.h"
#include "server/Common/Packets/QuJing/QuJingPackets.h"
#include "server/Common/Packets/Stair/StairPackets.h"
#include "server/Common/Packets/System/SystemPackets.h"
#include "server/Common/Packets/Wood/WoodPackets.h"
