#pragma once

// Every type the bike's components hold references to, for the sources that
// walk or dereference those references.
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/player/BasicLandingEffect.h"
#include "gameplay/player/Grounder.h"
#include "gameplay/player/Player.h"
#include "gameplay/player/PlayerCollisionChecker.h"
#include "gameplay/player/PlayerInput.h"
#include "gameplay/player/PlayerMagnetismChecker.h"
#include "gameplay/player/PlayerMovement.h"
#include "gameplay/player/PlayerState.h"
#include "gameplay/player/PlayerStuntChecker.h"
#include "gameplay/player/WheelCollisionPropagate.h"
#include "gameplay/run/RunEndState.h"
#include "gameplay/run/RunState.h"
#include "gameplay/track/GravityModifiable.h"
#include "gameplay/track/RoadPiece.h"
