#!/bin/sh
# Serves a folder with Debian's lighttpd on 127.0.0.1 for the patch engine's
# tests, as long as the control file exists (at most ten minutes), then stops
# the server. Scripts ending in ".cgi" are run by /bin/sh as CGI programs.
#   serve-lighttpd.sh DOCROOT PORT CONTROL-FILE
set -u
docroot=$1
port=$2
control=$3
lighttpd=/usr/sbin/lighttpd
[ -x "$lighttpd" ] || { echo "serve-lighttpd: $lighttpd is missing (run scripts/setup)" >&2; exit 127; }
conf="$control.conf"
cat > "$conf" <<CONF
server.document-root = "$docroot"
server.bind = "127.0.0.1"
server.port = $port
server.modules = ( "mod_cgi" )
server.errorlog = "$control.error.log"
server.stream-response-body = 2
server.max-keep-alive-requests = 0
cgi.assign = ( ".cgi" => "/bin/sh" )
mimetype.assign = ( "" => "application/octet-stream" )
CONF
"$lighttpd" -D -f "$conf" </dev/null >/dev/null 2>>"$control.error.log" &
server=$!
ticks=0
while [ -e "$control" ] && [ $ticks -lt 6000 ] && kill -0 $server 2>/dev/null; do
  sleep 0.1
  ticks=$((ticks + 1))
done
kill $server 2>/dev/null
wait $server 2>/dev/null
exit 0
