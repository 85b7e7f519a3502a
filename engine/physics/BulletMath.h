#pragma once
// Conversions between the engine's vector and rotation types and Bullet's.

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector3.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

namespace engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 ToEngine(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion ToEngine(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

} // namespace engine
