// Browser-side helpers of this game (keyboard fallbacks and the like).
export function install(host) {}
