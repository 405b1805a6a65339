#include "engine/collision/NiBoxTreeNode.h"

#include <utility>
#include <vector>

#include "engine/collision/NiBoxTree.h"
#include "engine/collision/NiBoxTreeLeaf.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiContactRecord.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiMatrix3.h"

namespace {
constexpr float kThird = 0.33333334f;
}  // namespace

NiBoxTreeNode::NiBoxTreeNode(NiBoxTree* owner, std::uint16_t triangleCount, const std::uint16_t* indices,
                             const NiPoint3* modelVertices, const NiPoint3* worldVertices,
                             std::int32_t binSize) {
  const std::uint32_t n = triangleCount;
  if (n == 0 || indices == nullptr || modelVertices == nullptr) return;
  std::vector<float> areas(n);
  std::vector<NiPoint3> centroids(n);
  std::vector<std::uint32_t> input(n);
  std::vector<std::uint32_t> output(n);
  for (std::uint32_t t = 0; t < n; ++t) {
    const NiPoint3& p0 = modelVertices[indices[3 * t]];
    const NiPoint3& p1 = modelVertices[indices[3 * t + 1]];
    const NiPoint3& p2 = modelVertices[indices[3 * t + 2]];
    areas[t] = 0.5f * (p1 - p0).Cross(p2 - p0).Length();
    centroids[t] = (p0 + p1 + p2) * kThird;
    input[t] = t;
  }
  const BuildData data{indices, modelVertices, worldVertices, binSize, areas.data(), centroids.data()};
  Build(data, 0, static_cast<std::int32_t>(n) - 1, input.data(), output.data(), owner);
  m_uiStamp = 0;
}

NiBoxTreeNode::~NiBoxTreeNode() {
  delete m_pkLeft;
  delete m_pkRight;
}

void NiBoxTreeNode::Build(const BuildData& data, std::int32_t start, std::int32_t end, std::uint32_t* input,
                          std::uint32_t* scratch, NiBoxTree* owner) {
  FitBox(data, start, end, input, owner);
  if (end - start < data.binSize) return;
  const std::int32_t frontEnd = Split(data, start, end, input, scratch);
  // The two index arrays swap roles one level down.
  if (frontEnd > start) {
    auto* node = new NiBoxTreeNode;
    m_pkLeft = node;
    if (node != nullptr) node->Build(data, start, frontEnd, scratch, input, owner);
  } else {
    m_pkLeft = new NiBoxTreeLeaf(owner, data.indices, data.modelVertices, data.worldVertices, scratch[start]);
  }
  if (end > frontEnd + 1) {
    auto* node = new NiBoxTreeNode;
    m_pkRight = node;
    if (node != nullptr) node->Build(data, frontEnd + 1, end, scratch, input, owner);
  } else {
    m_pkRight = new NiBoxTreeLeaf(owner, data.indices, data.modelVertices, data.worldVertices, scratch[end]);
  }
}

void NiBoxTreeNode::ComputeMoments(const BuildData& data, std::int32_t start, std::int32_t end,
                                   const std::uint32_t* order, float covariance[3][3]) {
  // Area-weighted; a range of zero area weighs every triangle alike, so the
  // mean is the plain mean of its vertices.
  bool weighted = false;
  for (std::int32_t j = start; j <= end; ++j) {
    if (data.areas[order[j]] > 0.0f) weighted = true;
  }
  float total = 0.0f;
  NiPoint3 moment = NiPoint3::ZERO;
  float sums[3][3] = {};
  for (std::int32_t j = start; j <= end; ++j) {
    const std::uint32_t t = order[j];
    const float w = weighted ? data.areas[t] : 1.0f;
    const NiPoint3& c = data.centroids[t];
    const NiPoint3& p = data.modelVertices[data.indices[3 * t]];
    const NiPoint3& q = data.modelVertices[data.indices[3 * t + 1]];
    const NiPoint3& r = data.modelVertices[data.indices[3 * t + 2]];
    total += w;
    moment += w * c;
    for (int a = 0; a < 3; ++a) {
      for (int b = a; b < 3; ++b) {
        sums[a][b] += w * (c[a] * c[b] + p[a] * p[b] + q[a] * q[b] + r[a] * r[b]);
      }
    }
  }
  const float inverse = total > 0.0f ? 1.0f / total : 0.0f;
  const NiPoint3 mean = moment * inverse;
  m_kBox.m_kModel.m_kCenter = mean;
  for (int a = 0; a < 3; ++a) {
    for (int b = a; b < 3; ++b) {
      covariance[a][b] = sums[a][b] * inverse * 0.25f - mean[a] * mean[b];
      covariance[b][a] = covariance[a][b];
    }
  }
}

void NiBoxTreeNode::FitBox(const BuildData& data, std::int32_t start, std::int32_t end,
                           const std::uint32_t* order, NiBoxTree* owner) {
  float covariance[3][3];
  ComputeMoments(data, start, end, order, covariance);
  NiMatrix3 matrix;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) matrix.m_pEntry[a][b] = covariance[a][b];
  }
  float values[3];
  NiMatrix3 vectors;
  matrix.EigenSolveSymmetric(values, vectors);
  NiOrientedBox& box = m_kBox.m_kModel;
  for (int i = 0; i < 3; ++i) box.m_akAxis[i] = vectors.GetCol(i);
  const NiPoint3 mean = box.m_kCenter;
  float minimum[3] = {0.0f, 0.0f, 0.0f};
  float maximum[3] = {0.0f, 0.0f, 0.0f};
  for (std::int32_t j = start; j <= end; ++j) {
    const std::uint32_t t = order[j];
    for (int k = 0; k < 3; ++k) {
      const NiPoint3 d = data.modelVertices[data.indices[3 * t + k]] - mean;
      for (int i = 0; i < 3; ++i) {
        const float projection = box.m_akAxis[i] * d;
        if (projection < minimum[i]) minimum[i] = projection;
        if (projection > maximum[i]) maximum[i] = projection;
      }
    }
  }
  NiPoint3 center = mean;
  for (int i = 0; i < 3; ++i) {
    box.m_afExtent[i] = (maximum[i] - minimum[i]) * 0.5f;
    center += box.m_akAxis[i] * ((maximum[i] + minimum[i]) * 0.5f);
  }
  box.m_kCenter = center;
  NiPlacement identity;
  identity.MakeIdentity();
  m_kBox.UpdateWorld(identity);
  m_kBox.m_pkOwner = owner;
}

std::int32_t NiBoxTreeNode::Split(const BuildData& data, std::int32_t start, std::int32_t end,
                                  const std::uint32_t* input, std::uint32_t* output) const {
  const std::int32_t median = (start + end) / 2;
  const NiOrientedBox& box = m_kBox.m_kModel;
  for (int k = 0; k < 3; ++k) {
    std::int32_t frontEnd = start - 1;
    std::int32_t backStart = end + 1;
    for (std::int32_t j = start; j <= end; ++j) {
      const std::uint32_t t = input[j];
      const float d = box.m_akAxis[k] * (data.centroids[t] - box.m_kCenter);
      if (d > 0.0f || (d == 0.0f && j <= median)) {
        output[++frontEnd] = t;
      } else {
        output[--backStart] = t;
      }
    }
    if (frontEnd >= start && backStart <= end) return frontEnd;
  }
  for (std::int32_t j = start; j <= end; ++j) output[j] = input[j];
  return median;
}

void NiBoxTreeNode::UpdateWorldOnDemand(NiAVObject* object, std::uint32_t counter) {
  if (m_uiStamp == counter) return;
  if (object != nullptr) {
    m_kBox.UpdateWorld(object->GetWorldTransform());
  } else {
    NiPlacement identity;
    identity.MakeIdentity();
    m_kBox.UpdateWorld(identity);
  }
  m_uiStamp = counter;
}

bool NiBoxTreeNode::Overlaps(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB,
                             std::uint32_t counterA, std::uint32_t counterB) {
  UpdateWorldOnDemand(objectA, counterA);
  other->UpdateWorldOnDemand(objectB, counterB);
  return NiBoxTreeBox::TestMoving(m_kBox, other->m_kBox) != 0;
}

bool NiBoxTreeNode::Test(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA,
                         std::int32_t budgetB, std::uint32_t counterA, std::uint32_t counterB) {
  if (other == nullptr) return false;
  if (!Overlaps(other, objectA, objectB, counterA, counterB)) return false;
  if (budgetA == 0 || budgetB == 0) return true;
  if (m_pkLeft == nullptr || m_pkRight == nullptr) return true;
  if (other->IsLeaf() || !other->HasChild()) {
    // B is not descended: a leaf, or a node that stands for all its
    // triangles.
    return m_pkLeft->Test(other, objectA, objectB, budgetA - 1, budgetB, counterA, counterB) ||
           m_pkRight->Test(other, objectA, objectB, budgetA - 1, budgetB, counterA, counterB);
  }
  NiBoxTreeNode* const mine[2] = {m_pkLeft, m_pkRight};
  NiBoxTreeNode* const theirs[2] = {other->m_pkLeft, other->m_pkRight};
  for (NiBoxTreeNode* a : mine) {
    for (NiBoxTreeNode* b : theirs) {
      if (a->Test(b, objectA, objectB, budgetA - 1, budgetB - 1, counterA, counterB)) return true;
    }
  }
  return false;
}

int NiBoxTreeNode::Find(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                        NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB,
                        std::uint32_t counterA, std::uint32_t counterB, bool& contact) {
  if (other == nullptr) return 0;
  if (!Overlaps(other, objectA, objectB, counterA, counterB)) return 0;
  if (budgetA == 0 || budgetB == 0 || m_pkLeft == nullptr || m_pkRight == nullptr) {
    return FindBoxContact(other, rootA, rootB, objectA, objectB, contact);
  }
  int result = m_pkLeft->Find(other, rootA, rootB, objectA, objectB, budgetA - 1, budgetB, counterA, counterB,
                              contact);
  if (result >= 1) return result;
  result = m_pkRight->Find(other, rootA, rootB, objectA, objectB, budgetA - 1, budgetB, counterA, counterB,
                           contact);
  return result >= 1 ? result : 0;
}

int NiBoxTreeNode::FindBoxContact(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB,
                                  NiAVObject* objectA, NiAVObject* objectB, bool& contact) {
  NiContactRecord report;
  report.m_pkRoot0 = rootA;
  report.m_pkRoot1 = rootB;
  report.m_pkObject0 = objectA;
  report.m_pkObject1 = objectB;
  const NiBoxTreeBox& a = m_kBox;
  const NiBoxTreeBox& b = other->m_kBox;
  const NiPoint3 velocityA = a.m_pkOwner != nullptr ? a.m_pkOwner->GetVelocity() : NiPoint3::ZERO;
  const NiPoint3 velocityB = b.m_pkOwner != nullptr ? b.m_pkOwner->GetVelocity() : NiPoint3::ZERO;
  if (velocityA == NiPoint3::ZERO && velocityB == NiPoint3::ZERO) {
    report.m_fTime = 0.0f;
    report.m_kPoint = (a.m_kWorld.m_kCenter + b.m_kWorld.m_kCenter) * 0.5f;
  } else if (NiBoxTreeBox::FindMoving(a, b, report.m_fTime, report.m_kPoint) == 0) {
    return 0;
  }
  contact = true;
  a.NormalAt(report.m_kPoint, report.m_kNormal0);
  b.NormalAt(report.m_kPoint, report.m_kNormal1);
  return ReportContact(report);
}

namespace {

// The root's collision data, else the object's; then its callback.
int RunCallback(NiAVObject* root, NiAVObject* object, NiContactRecord& report) {
  NiCollisionData* data = NiDynamicCast<NiCollisionData>(root->GetCollisionObject());
  if (data == nullptr && object != nullptr)
    data = NiDynamicCast<NiCollisionData>(object->GetCollisionObject());
  if (data == nullptr || data->GetCollideCallback() == nullptr) return 0;
  return data->GetCollideCallback()(report);
}

}  // namespace

int NiBoxTreeNode::ReportContact(NiContactRecord& report) {
  int resultA = 0;
  int resultB = 0;
  if (report.m_pkRoot0 != nullptr) resultA = RunCallback(report.m_pkRoot0, report.m_pkObject0, report);
  if (report.m_pkRoot1 != nullptr) {
    NiAVObject* root = report.m_pkRoot1;
    NiCollisionData* data = NiDynamicCast<NiCollisionData>(root->GetCollisionObject());
    if (data == nullptr && report.m_pkObject1 != nullptr) {
      data = NiDynamicCast<NiCollisionData>(report.m_pkObject1->GetCollisionObject());
    }
    if (data != nullptr && data->GetCollideCallback() != nullptr) {
      // Side B hears the report with roots and normals exchanged.
      std::swap(report.m_pkRoot0, report.m_pkRoot1);
      std::swap(report.m_kNormal0, report.m_kNormal1);
      resultB = data->GetCollideCallback()(report);
    }
  }
  if (resultA == 0 && resultB == 0) return 0;
  if (resultA == 2 || resultB == 2) return 2;
  return 1;
}

int NiBoxTreeNode::TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
                           NiAVObject* object, std::uint32_t counter) {
  UpdateWorldOnDemand(object, counter);
  if (m_kBox.TestRay(origin, direction) == 0) return 0;
  if (m_pkLeft != nullptr) {
    const int result = m_pkLeft->TestRay(origin, direction, picker, hit, object, counter);
    if (result >= 1) return result;
  }
  if (m_pkRight != nullptr) {
    const int result = m_pkRight->TestRay(origin, direction, picker, hit, object, counter);
    if (result >= 1) return result;
  }
  return 0;
}
