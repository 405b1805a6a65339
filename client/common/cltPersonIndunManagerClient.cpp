#include "client/common/cltPersonIndunManagerClient.h"

cltPersonIndunManagerClient::cltPersonIndunManagerClient() = default;

cltPersonIndunManagerClient::~cltPersonIndunManagerClient() = default;
